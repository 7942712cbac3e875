#include <string>

#include "platform/runtime/nil.h"
#include "platform/text/text.h"
#include "window/documentshape.h"
#include "window/window1.h"

using namespace platform;

std::shared_ptr<Listbox> Window1::CmpBox() const {
    return RuntimeCheckCast<Listbox>(ControlByName("CmpBox"));
}

std::shared_ptr<TextField> Window1::TextField1() const {
    return RuntimeCheckCast<TextField>(ControlByName("TextField1"));
}

void Window1::ChangeComparison() {
    // The selected section, read anew at each use; nothing here changes the selection.
    auto k = [this] { return Deref(SectionBox()).ListIndex(); };
    // The section at k of CurrentXML, walked to anew at each use; nil when there is none.
    auto section = [this, &k] { return Section(Deref(CurrentXML), k()); };
    // The layout for no selection and for an empty set: one column headed "Files".
    auto singleColumn = [this] {
        CmpBox()->SetInitialValue("Files");
        CmpBox()->SetColumnWidths("*");
        CmpBox()->SetColumnCount(1);
    };

    // 1. Remove every row.
    Deref(CmpBox()).DeleteAllRows();

    // 2. An empty set: the single-column layout; CurrentXML is left as it is.
    if (!(Deref(Files).Count() > 0)) {
        singleColumn();
        return;
    }

    // 3. The reference document.
    CurrentXML = RuntimeCheckCast<XmlDocument>(Deref(Files->Values()).at(0).ObjectValue());

    // 4. Headings. A k that names no section of the reference document gets the single-column
    // layout, as no selection does.
    if (k() >= 0 && !section().IsNil()) {
        if (IsSimpleSection(section())) {
            CmpBox()->SetColumnCount(2);
            CmpBox()->SetInitialValue("Files" + Chr(9) + section().Name());
            CmpBox()->SetColumnWidths("100,100");
        } else {
            CmpBox()->SetColumnCount(section().ChildCount() + 1);
            // The heading line is built here and set once, like the widths: reading it back
            // from the list at each field made a section of many fields quadratic.
            std::string headings = "Files";
            std::string widths = "100";
            for (int32_t j = 0; j <= section().ChildCount() - 1; ++j) {
                headings += Chr(9) + section().Child(j).Name();
                widths += ",100";
            }
            CmpBox()->SetInitialValue(headings);
            CmpBox()->SetColumnWidths(widths);
        }
    } else {
        singleColumn();
    }

    // 5. Rows: row i shows the document at index i, by that document's own section at k.
    for (int32_t i = 0; i <= Files->Count() - 1; ++i) {
        CurrentXML = RuntimeCheckCast<XmlDocument>(Deref(Files->Values()).at(i).ObjectValue());
        CmpBox()->AddRow(VariantToString(Deref(Files->Keys()).at(i)));
        if (k() >= 0 && !section().IsNil() && section().ChildCount() > 0) {
            if (IsSimpleSection(section())) {
                CmpBox()->SetCell(i, 1, section().FirstChild().Value());
            } else {
                for (int32_t j = 0; j <= section().ChildCount() - 1; ++j) {
                    CmpBox()->SetCell(i, j + 1, FieldValue(section().Child(j)));
                }
            }
        }
    }
    // 6. CurrentXML now refers to the document of the last row.
}
