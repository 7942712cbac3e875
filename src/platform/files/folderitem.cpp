/*
 * Answers questions about a path by asking the file system on each call, except for a folder's
 * contents: List reads those into m_listing, which Count and Item then share. An object therefore
 * keeps its first listing even if the folder changes later.
 */
#include "platform/files/folderitem.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

const ClassTable& FolderItem::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "FolderItem",
        .base = &ObjectClass(),
        .factory = [] { return std::make_shared<FolderItem>(std::string()); },
    });
    return table;
}

FolderItem::FolderItem(std::string path) : m_path(std::move(path)) {}

std::string FolderItem::Name() const {
    // Trailing slashes are skipped first: "/a/b.xml/" gives end 7, slash 2, start 3 and so
    // "b.xml". A path of slashes alone gives "/".
    size_t end = m_path.find_last_not_of('/');
    if (end == std::string::npos) return m_path.empty() ? std::string() : std::string("/");
    size_t slash = m_path.rfind('/', end);
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    return m_path.substr(start, end + 1 - start);
}

bool FolderItem::Exists() const {
    struct stat info;
    // Any stat failure counts as absence, a denied parent folder included, and m_lastError stays
    // as it was.
    return ::stat(m_path.c_str(), &info) == 0;
}

bool FolderItem::Directory() const {
    struct stat info;
    return ::stat(m_path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int32_t FolderItem::Count() const {
    List();
    return static_cast<int32_t>(m_listing->size());
}

std::shared_ptr<FolderItem> FolderItem::Item(int32_t index) const {
    List();
    if (index < 1 || index > static_cast<int32_t>(m_listing->size())) return nullptr;
    const std::string& name = (*m_listing)[static_cast<size_t>(index - 1)];
    bool needsSlash = !m_path.empty() && m_path.back() != '/';
    return std::make_shared<FolderItem>(m_path + (needsSlash ? "/" : "") + name);
}

void FolderItem::List() const {
    if (m_listing) return;
    // The folder is closed and nothing half-listed is kept when memory runs out mid-listing.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(m_path.c_str()), ::closedir);
    if (!dir) {
        // A file or an unreadable folder has no items.
        m_lastError = errno;
        // An engaged but empty listing marks the folder as read, so a failed open is not retried.
        m_listing.emplace();
        return;
    }
    std::vector<std::string> names;
    // readdir returns null both at the end and on an error; only errno, cleared beforehand, tells
    // them apart. Names read before an error are kept.
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        names.emplace_back(entry->d_name);
    }
    if (errno != 0) m_lastError = errno;
    // std::string compares bytes as unsigned char, which is byte order.
    std::sort(names.begin(), names.end());
    m_listing = std::move(names);
}

}  // namespace platform
