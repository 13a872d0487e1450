#pragma once

// The application's look, fonts and names, set once before any window is
// built. The program, the tests and the benchmarks all start with it.
void SetUpApplication();
