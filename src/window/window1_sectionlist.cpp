#include "platform/runtime/nil.h"
#include "window/documentshape.h"
#include "window/window1.h"

using namespace platform;

std::shared_ptr<Listbox> Window1::SectionBox() const {
    return RuntimeCheckCast<Listbox>(ControlByName("SectionBox"));
}

void Window1::MakeComparison() {
    if (!(Deref(Files).Count() > 0)) return;  // An empty set keeps the rows and the selection.
    Deref(SectionBox()).DeleteAllRows();
    auto reference = RuntimeCheckCast<XmlDocument>(Deref(Files->Values()).at(0).ObjectValue());
    for (int32_t j = 0;; ++j) {
        // Root, record element and count are taken afresh before each row.
        XmlNode record = RecordElement(Deref(reference));
        if (record.IsNil() || j > record.ChildCount() - 1) break;
        Deref(SectionBox()).AddRow(record.Child(j).Name());
    }
}

void Window1::SectionBox_Change(std::shared_ptr<Listbox> /*box*/) { ChangeComparison(); }
