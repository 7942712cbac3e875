/*
 * Checks the file and folder dialogs without showing a window. A dialog passes its request to the
 * installed DialogService and keeps the answer as its result. The tests either remove the service
 * or use a scripted one, which hands out queued answers in order and records each request. Answers
 * must therefore be queued in the order in which the dialogs will ask.
 */
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/scripteddialogs.h"

using namespace platform;
using Kind = DialogService::Kind;

namespace {

// A dialog made as the program makes one: by its class, no constructor run.
template <class Dialog>
std::shared_ptr<Dialog> NewDialog() {
    return RuntimeCheckCast<Dialog>(RuntimeNewObject(Dialog::Lookup()));
}

std::vector<std::string> Paths(const OpenDialog& dialog) {
    std::vector<std::string> paths;
    for (int32_t i = 0; i < dialog.Count(); ++i) paths.push_back(dialog.Item(i)->NativePath());
    return paths;
}

TEST(Dialogs, WithoutAServiceEveryDialogCancels) {
    // The service is shared by the whole program. The call returns the one it replaces, and the
    // last line puts that back for later tests.
    auto previous = SetDialogService(nullptr);
    EXPECT_EQ(GetOpenFolderItem("text/xml"), nullptr);
    auto open = NewDialog<OpenDialog>();
    open->SetMultiSelect(true);
    EXPECT_EQ(open->ShowModal(), nullptr);
    EXPECT_EQ(open->Count(), 0);
    auto folder = NewDialog<SelectFolderDialog>();
    folder->ShowModal();
    EXPECT_EQ(folder->Result(), nullptr);
    SetDialogService(previous);
}

TEST(Dialogs, ScriptedAnswersAndRecordedRequests) {
    testsupport::ScopedScriptedDialogs dialogs;
    // Four answers for four requests, in order: the plain function call, the first ShowModal, its
    // repeat with a cancel, and the folder dialog.
    dialogs->Choose({"/data/one.xml"});
    dialogs->Choose({"/data/a.xml", "/data/b.xml", "/data/c.xml"});
    dialogs->Cancel();
    dialogs->Choose({"/data"});

    EXPECT_EQ(GetOpenFolderItem("text/xml")->NativePath(), "/data/one.xml");

    auto open = NewDialog<OpenDialog>();
    open->SetFilter("text/xml");
    open->SetMultiSelect(true);
    open->ShowModal();
    // With several files chosen, Result gives the first, while Item and Count cover them all.
    EXPECT_EQ(open->Result()->NativePath(), "/data/a.xml");
    EXPECT_EQ(Paths(*open),
              (std::vector<std::string>{"/data/a.xml", "/data/b.xml", "/data/c.xml"}));
    // An index outside 0 to Count() - 1 gives nil and raises nothing.
    EXPECT_EQ(open->Item(3), nullptr);
    EXPECT_EQ(open->Item(-1), nullptr);

    // A cancel on the same dialog leaves nothing of the answer before.
    open->ShowModal();
    EXPECT_EQ(open->Result(), nullptr);
    EXPECT_EQ(open->Count(), 0);

    auto folder = NewDialog<SelectFolderDialog>();
    folder->ShowModal();
    EXPECT_EQ(folder->Result()->NativePath(), "/data");

    const auto& asked = dialogs->Requests();
    ASSERT_EQ(asked.size(), 4u);
    // Multiple selection changes the kind of request from OpenFile to OpenFiles, and the filter is
    // passed along with it. The folder request has an empty filter. Entry 2 is the cancelled
    // repeat.
    EXPECT_EQ(asked[0].kind, Kind::OpenFile);
    EXPECT_EQ(asked[0].filter, "text/xml");
    EXPECT_EQ(asked[1].kind, Kind::OpenFiles);
    EXPECT_EQ(asked[1].filter, "text/xml");
    EXPECT_EQ(asked[3].kind, Kind::SelectFolder);
    EXPECT_EQ(asked[3].filter, "");

    // An empty script answers with a cancel.
    EXPECT_EQ(GetOpenFolderItem("text/xml"), nullptr);
}

TEST(Dialogs, WithoutMultiSelectAtMostOneFileIsChosen) {
    testsupport::ScopedScriptedDialogs dialogs;
    // The script offers two files although the dialog asks for one, so the dialog itself has to
    // hold the count to 1.
    dialogs->Choose({"/data/a.xml", "/data/b.xml"});
    auto open = NewDialog<OpenDialog>();
    open->ShowModal();
    EXPECT_EQ(open->Count(), 1);
    EXPECT_EQ(dialogs->Requests().at(0).kind, Kind::OpenFile);
}

}  // namespace
