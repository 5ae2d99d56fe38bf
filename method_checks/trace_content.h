#pragma once

#include <string>
#include <string_view>

#include "model/frame_input.h"
#include "method_checks/trace_layout.h"
#include "solver/frame_solution.h"

// What the trace shows of a computed run: the model, every case as formed and solved, and the
// checks, handed to the layout as plain numbers. `linkWarning` stands at its head (empty where
// the links are rigid).
TraceContent BuildTraceContent(const FrameInput& in, const FrameSolution& run,
                               std::string_view linkWarning);

// The whole trace file: Windows-1251 bytes with CR LF line ends.
std::string RenderTrace(const FrameInput& in, const FrameSolution& run,
                        std::string_view linkWarning);
