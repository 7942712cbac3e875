#pragma once

#include <cstdint>
#include <string>

#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlnode.h"

// How the lists read a document: the root element's first child node is the record element,
// its child nodes are the sections, and a group section's child nodes are its fields.

// The record element: the first child node of the root element, of any kind; a nil node when
// the document has no root element or the root element has no child node.
platform::XmlNode RecordElement(const platform::XmlDocument& document);

// Section k (0 or more): child k of the record element; a nil node when there is no record
// element or k is not less than its child count.
platform::XmlNode Section(const platform::XmlDocument& document, int32_t k);

// True for a section with exactly one child node that is a text node.
bool IsSimpleSection(const platform::XmlNode& section);

// The value of a field: the value of its only child node, whatever its kind; "----" when it
// has no child node or more than one.
std::string FieldValue(const platform::XmlNode& field);
