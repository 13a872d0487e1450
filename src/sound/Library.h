#pragma once
#include <dlfcn.h>

// A system library loaded by name when it is first needed, rather than
// linked: a game that is never heard never maps it, nor what it pulls in.
namespace sound {

class TLibrary {
 public:
  // Loaded once a run and never let go: its functions are called to the end.
  explicit TLibrary(const char* soname) : FHandle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}
  TLibrary(const TLibrary&) = delete;
  TLibrary& operator=(const TLibrary&) = delete;

  // Points `function` at the library's symbol of that name; false when the
  // library is missing or lacks it, so that one test of all the results
  // tells whether the library can be used.
  template <typename Function>
  bool Get(Function*& function, const char* name) {
    function = FHandle ? reinterpret_cast<Function*>(dlsym(FHandle, name)) : nullptr;
    return function != nullptr;
  }

 private:
  void* FHandle;
};

// Declares a pointer named after a function of the library's header and
// resolves it: `QUINTARO_GET(library, table, sf_open_virtual)`.
#define QUINTARO_FUNCTION(name) decltype(&::name) name = nullptr
#define QUINTARO_GET(library, table, name) (library).Get((table).name, #name)

}  // namespace sound
