#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"

namespace platform {

// A file or folder, by path. The path and the name are bytes as the file system gives them,
// which need not be valid UTF-8.
class FolderItem : public Object {
public:
    // The class table "FolderItem", registered on first use.
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // The item at path; nothing is checked until the item is used.
    explicit FolderItem(std::string path);

    // The path as given.
    const std::string& NativePath() const { return m_path; }
    // The item's name with its extension: the last component of its path.
    std::string Name() const;
    // True when something exists at the path (links followed).
    bool Exists() const;
    // True when the path names a folder (links followed).
    bool Directory() const;

    // The number of items directly in the folder (0 for a file or a folder that cannot be
    // listed). The folder is listed once, on first use, sorted by name in byte order, so that
    // Count and Item stay consistent while a caller walks them.
    int32_t Count() const;
    // Item index, from 1 to Count; nil outside that range.
    std::shared_ptr<FolderItem> Item(int32_t index) const;

    // The error code (errno) of the last operation on this item that failed, 0 when none did.
    int LastErrorCode() const { return m_lastError; }
    void SetLastErrorCode(int code) const { m_lastError = code; }

private:
    void List() const;

    std::string m_path;
    mutable std::optional<std::vector<std::string>> m_listing;
    mutable int m_lastError = 0;
};

}  // namespace platform
