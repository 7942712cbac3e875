/*
 * Registers the program's application class on first use, as a subclass of Application whose
 * factory makes a Quorvane. Appending Constructor last leaves the inherited operations at their
 * positions in the dispatch order.
 */
#include "shell/quorvane.h"

#include <memory>

using namespace platform;

namespace {

const ClassTable* s_table = nullptr;

}  // namespace

void Quorvane::ctblinit() {
    if (s_table) return;
    // Application's operations unchanged, then the own Constructor, which overrides nothing.
    auto order = Application::Lookup().dispatchOrder;
    // order is a copy, so Application's own table stays as it is.
    order.push_back("Constructor");
    s_table = &RuntimeNewClass({
        .name = "Quorvane",
        .base = &Application::Lookup(),
        .dispatchOrder = std::move(order),
        .members = {{"Constructor", "%%", {PublicScope()}}},
        .factory = [] { return std::make_shared<Quorvane>(); },
    });
}

const ClassTable& Quorvane::Lookup() {
    ctblinit();
    return *s_table;
}

void Quorvane::Constructor() {}
