/*
 * Keeps one process-wide list of document type registrations and builds filter texts from it. A
 * FileType enters the list when it is converted to text and leaves it when a setter changes it or
 * it is destroyed. Filter texts carry names alone; RegisteredFilterExtensions looks those names up
 * later, so the types must still be registered at that point.
 */
#include "platform/files/filetype.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

std::vector<FileTypeRegistration>& Registrations() {
    // Built on first use, so a registration made during static initialization already finds the
    // list.
    static std::vector<FileTypeRegistration> registrations;
    return registrations;
}

// The pieces of text between the ";" separators, empty ones left out.
std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        size_t end = text.find(';');
        std::string_view piece = text.substr(0, end);
        if (!piece.empty()) pieces.push_back(piece);
        // Without this break, npos + 1 would wrap to 0, remove nothing and loop forever.
        // ".xml;;.txt" yields ".xml" and ".txt".
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

// a and b joined by ";", then every ";;" replaced by ";" in one pass from the left.
std::string JoinFilter(std::string_view a, std::string_view b) {
    std::string joined = std::string(a) + ";" + std::string(b);
    std::string folded;
    for (size_t i = 0; i < joined.size(); ++i) {
        folded += joined[i];
        // Skips the second separator of a pair without looking further: "a;" and "b" join to
        // "a;;b" and fold to "a;b", but ";;;" folds to ";;". An empty left text leaves a leading
        // ";".
        if (joined[i] == ';' && i + 1 < joined.size() && joined[i + 1] == ';') ++i;
    }
    return folded;
}

}  // namespace

const ClassTable& FileType::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "FileType",
        .base = &ObjectClass(),
        .factory = [] { return std::make_shared<FileType>(); },
    });
    return table;
}

FileType::~FileType() { Withdraw(); }

void FileType::Withdraw() {
    if (!m_registered) return;
    RuntimeDeregisterFileType(m_name);
    m_registered = false;
}

void FileType::SetName(std::string name) {
    // Must come before the new name is stored, because the registration is found by the old one.
    Withdraw();
    m_name = std::move(name);
}

void FileType::SetExtensions(std::string extensions) {
    Withdraw();
    m_extensions = std::move(extensions);
}

void FileType::SetMacType(std::string macType) {
    Withdraw();
    m_macType = std::move(macType);
}

void FileType::SetMacCreator(std::string macCreator) {
    Withdraw();
    m_macCreator = std::move(macCreator);
}

// The registry receives copies of the four texts as they are now. The flag keeps repeated
// conversions from adding a second registration.
std::string FileType::Operator_Convert() {
    if (!m_registered) {
        RuntimeRegisterFileType(m_name, m_macCreator, m_macType, m_extensions);
        m_registered = true;
    }
    return m_name;
}

std::string FileType::Operator_Add(FileType& right) {
    // Converting the left operand first puts its registration ahead of the right one's when both
    // are new.
    std::string left = Operator_Convert();
    return JoinFilter(left, right.Operator_Convert());
}

std::string FileType::Operator_Add(std::string_view right) {
    return JoinFilter(Operator_Convert(), right);
}

std::string FileType::Operator_AddRight(std::string_view left) {
    return JoinFilter(left, Operator_Convert());
}

void RuntimeRegisterFileType(std::string name, std::string macCreator, std::string macType,
                             std::string extensions) {
    Registrations().push_back(
        {std::move(name), std::move(macCreator), std::move(macType), std::move(extensions)});
}

void RuntimeDeregisterFileType(std::string_view name) {
    auto& registrations = Registrations();
    auto latest = std::find_if(registrations.rbegin(), registrations.rend(),
                               [name](const auto& r) { return r.name == name; });
    // A reverse iterator's base() points one element past the one it refers to, so stepping on by
    // one first makes base() the match itself.
    if (latest != registrations.rend()) registrations.erase(std::next(latest).base());
}

const std::vector<FileTypeRegistration>& RuntimeRegisteredFileTypes() { return Registrations(); }

std::vector<std::string> RegisteredFilterExtensions(std::string_view filter) {
    std::vector<std::string> extensions;
    for (std::string_view name : SplitList(filter)) {
        for (const auto& registration : Registrations()) {
            if (registration.name != name) continue;
            for (std::string_view extension : SplitList(registration.extensions)) {
                // A linear search instead of a set keeps the order of first appearance; ".xml"
                // held by two named types is listed once.
                if (std::find(extensions.begin(), extensions.end(), extension) ==
                    extensions.end()) {
                    extensions.emplace_back(extension);
                }
            }
        }
    }
    return extensions;
}

}  // namespace platform
