// Applies arbitrary bytes as a property list to a new object of each framework class that
// declares properties.
#include "platform/ui/propertylist.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "fuzzcheck.h"
#include "platform/runtime/classtable.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/segmentedcontrol.h"
#include "platform/ui/textfield.h"
#include "platform/ui/window.h"
#include "support/pluginentries.h"

using fuzzcheck::Check;
using namespace platform;

namespace {

// The classes a program makes from property lists; RectControl, their base, makes no objects.
const std::array<const ClassTable*, 7>& Classes() {
    static const std::array<const ClassTable*, 7> classes{
        &Window::Lookup(),     &GroupBox::Lookup(),  &Label::Lookup(),           &Listbox::Lookup(),
        &PushButton::Lookup(), &TextField::Lookup(), &SegmentedControl::Lookup()};
    return classes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testsupport::FillPluginEntrypoints();
    return 0;
}

// Input: one byte choosing the class, then the list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const ClassTable& table = *Classes()[data[0] % Classes().size()];
    const std::string_view list(reinterpret_cast<const char*>(data + 1), size - 1);

    bool wellFormed = true;
    try {
        // A well-formed list is read to its last byte, entry after entry.
        size_t next = 0;
        for (const PropertyEntry& entry : ReadPropertyList(table, list)) {
            Check(entry.property != nullptr && entry.begin == next && entry.end > entry.begin);
            next = entry.end;
        }
        Check(next == list.size());
    } catch (const RuntimeException&) {
        wellFormed = false;
    }

    std::shared_ptr<Object> object = RuntimeNewObject(table);
    try {
        SetProperties(*object, list);
        Check(wellFormed);
    } catch (const RuntimeException&) {
        // A malformed list, or a value that a setter refuses.
    }
    return 0;
}
