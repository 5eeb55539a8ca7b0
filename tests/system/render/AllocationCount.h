#pragma once

#include <cstddef>

/// How often the calling thread has used `new`, in this test program.
size_t AllocationCount();
