/*
 * Steps from the document down to the record element, a section and a field's text, answering with
 * a nil node or a fixed text where a level is missing.
 */
#include "window/documentshape.h"

using namespace platform;

namespace {
constexpr int32_t kTextNode = 3;
}

XmlNode RecordElement(const XmlDocument& document) {
    XmlNode root = document.DocumentElement();
    if (root.IsNil()) return root;
    return root.FirstChild();
}

XmlNode Section(const XmlDocument& document, int32_t k) {
    XmlNode record = RecordElement(document);
    // With three sections, k = 2 gives the last one and k = 3 a nil node.
    if (record.IsNil() || !(k < record.ChildCount())) return XmlNode();
    return record.Child(k);
}

bool IsSimpleSection(const XmlNode& section) {
    // The type is read only when there is exactly one child.
    return section.ChildCount() == 1 && section.FirstChild().Type() == kTextNode;
}

std::string FieldValue(const XmlNode& field) {
    if (field.ChildCount() == 1) return field.FirstChild().Value();
    return "----";
}
