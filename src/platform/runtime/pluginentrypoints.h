#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/exceptions.h"
#include "platform/runtime/pluginimports.h"

namespace platform {

// A plug-in function, type-erased; callers cast it back to its real type.
using PluginFunction = void (*)();

// Plug-in layers export each of their functions under its signature text, e.g.
// "XmlNode.Child(index as Integer) as XmlNode". Exporting a signature again replaces it.
void RuntimeExportPluginFunction(std::string signature, PluginFunction function);

// Allocates the entry table with `count` empty entries, dropping a table made before.
void RuntimeAllocatePluginEntrypointsTable(size_t count);

// The exported function of that signature; raises RuntimeException when none is exported.
PluginFunction RuntimeLookupPluginEntrypoint(std::string_view signature);

// Stores an entry of the table; raises RuntimeException when the table is not allocated or
// slot is outside it.
void RuntimeSetPluginEntrypoint(size_t slot, PluginFunction function);

// Drops the entry table: afterwards no plug-in member can be used until it is filled again.
void RuntimeReleasePluginEntrypointsTable();

// The raw entry of a slot; raises RuntimeException when the table is not filled there.
PluginFunction RuntimePluginEntrypoint(size_t slot);

// The entry of a slot as its real function type.
template <class Function>
Function PluginEntry(PluginSlot slot) {
    return reinterpret_cast<Function>(RuntimePluginEntrypoint(static_cast<size_t>(slot)));
}

// Turns a function pointer into a PluginFunction for export.
template <class Function>
PluginFunction AsPluginFunction(Function function) {
    return reinterpret_cast<PluginFunction>(function);
}

// Exports function under the signature text of its entry in the table. Name Function
// explicitly: the compiler then checks that function has the type its member casts the entry
// back to.
template <class Function>
void ExportPluginFunction(PluginSlot slot, Function function) {
    RuntimeExportPluginFunction(std::string(kPluginImports[static_cast<size_t>(slot)]),
                                AsPluginFunction(function));
}

}  // namespace platform
