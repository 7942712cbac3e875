#include "platform/runtime/pluginentrypoints.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

namespace {

// Both are never destroyed: plug-in objects held in statics may still ask for their entries
// while the process exits, and must then find the table released, not gone.
std::map<std::string, PluginFunction, std::less<>>& Exports() {
    static auto* exports = new std::map<std::string, PluginFunction, std::less<>>;
    return *exports;
}

// The entry table; empty until start-up allocates it.
std::unique_ptr<std::vector<PluginFunction>>& EntryTable() {
    static auto* table = new std::unique_ptr<std::vector<PluginFunction>>;
    return *table;
}

}  // namespace

void RuntimeExportPluginFunction(std::string signature, PluginFunction function) {
    Exports()[std::move(signature)] = function;
}

void RuntimeAllocatePluginEntrypointsTable(size_t count) {
    EntryTable() = std::make_unique<std::vector<PluginFunction>>(count, nullptr);
}

PluginFunction RuntimeLookupPluginEntrypoint(std::string_view signature) {
    auto& exports = Exports();
    auto it = exports.find(signature);
    if (it == exports.end() || !it->second) {
        throw RuntimeException("plug-in function not found: " + std::string(signature));
    }
    return it->second;
}

void RuntimeSetPluginEntrypoint(size_t slot, PluginFunction function) {
    auto& table = EntryTable();
    if (!table || slot >= table->size()) {
        throw RuntimeException("plug-in entry " + std::to_string(slot) + " is outside the table");
    }
    (*table)[slot] = function;
}

void RuntimeReleasePluginEntrypointsTable() { EntryTable().reset(); }

PluginFunction RuntimePluginEntrypoint(size_t slot) {
    auto& table = EntryTable();
    if (!table || slot >= table->size() || !(*table)[slot]) {
        throw RuntimeException("plug-in entry " + std::to_string(slot) +
                               " is used before the plug-in entry table is filled");
    }
    return (*table)[slot];
}

}  // namespace platform
