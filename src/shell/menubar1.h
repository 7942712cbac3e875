#pragma once

#include <memory>

#include "platform/runtime/classtable.h"
#include "platform/ui/menuitem.h"

// The program's one menu bar: a File menu with Quit, and an Edit menu of six commands in three
// groups. One object serves the application and the window for the whole run.
class MenuBar1 : public platform::MenuBar {
public:
    using platform::MenuItem::Lookup;
    // The class table registered as "MenuBar1.MenuBar1", made on first use (__Lookup).
    static const platform::ClassTable& Lookup();
    // Makes the class table; does nothing when it exists (__ctblinit).
    static void ctblinit();
    const platform::ClassTable& Class() const override { return Lookup(); }

    // The accessor MenuBar1.MenuBar1: the one menu bar, made and built on the first call and
    // published in _implicitInstance only once built. An exception while building passes on,
    // the global stays nil and the next call starts again.
    static std::shared_ptr<MenuBar1> Instance();
    // The one menu bar once built; nil before and after ImplicitInstanceExit.
    static std::shared_ptr<MenuBar1> _implicitInstance;
    // Drops the global's reference and sets it to nil (_implicitInstance.__Exit).
    static void ImplicitInstanceExit();

    // Builds the whole tree: the File menu, then the Edit menu. Does not run MenuItem's
    // Constructor on the bar.
    void Constructor() override;
    // Builds the File menu and its Quit item.
    virtual void Untitled0();
    // Builds the Edit menu and its items.
    virtual void Untitled1();
};
