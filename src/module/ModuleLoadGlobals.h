// The module's own load-time globals: the window-layout store. It is built
// before every other static object of the library and so destroyed after
// them when the library is unloaded; the client library's globals are built
// before it, with the client library.
#pragma once

class ClientRestoreMgr;

class ModuleLoadGlobals {
public:
    // The module's one window-layout store; it registers no frame and reads no file.
    static ClientRestoreMgr& WindowLayoutStore();

private:
    ModuleLoadGlobals() = delete;
};
