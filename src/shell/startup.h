#pragma once

// The program's life from process start to exit: start-up order, the event loop, shutdown.

// The whole run (% main): runtime, class tables, Main, Finalize, runtime exit. Returns the
// process's exit status.
int ProcessMain();

// Makes every class table, each once: the framework's first, then Quorvane, Window1 and
// MenuBar1 (% initialize).
void Initialize();

// The framework's initialisation with Startup, then the event loop (_Main). An exception that
// escapes either goes to UnhandledException, and Main then returns as after a normal quit.
void Main();

// The start-up routine, run once by the framework (_Startup): plug-in classes, plug-in entries,
// the document type, the application object, its menu handlers, the main window. An exception
// ends it at once and passes on.
void Startup();

// Allocates the plug-in entry table and fills it in table order by signature text; raises
// RuntimeException for a function that no plug-in exports.
void InitPluginEntrypoints();

// Makes and registers the XML document type (_InitFileTypes).
void InitFileTypes();

// Makes the Quorvane object, runs its Constructor, gives it the one menu bar and registers it
// as the application object (_NewAppInstance).
void NewAppInstance();

// The place for the application's menu handlers; there are none (_ApplicationAddMenuHandlers).
void ApplicationAddMenuHandlers();

// Opens the main window: its first use makes it (_MakeDefaultView).
void MakeDefaultView();

// Releases the module globals: the framework's own, then MenuBar1._implicitInstance, last
// FileTypes1.pXML (% finalize).
void Finalize();
