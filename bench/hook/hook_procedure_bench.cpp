// Cost of the mouse hook per WM_MOUSEMOVE, the message it sees most: the library's
// procedure body with the shared block kept mapped (as the library runs it) and with the
// block opened and mapped for each message, against a procedure that only calls
// CallNextHookEx. Rounds of the three alternate in one run; per-call medians and spreads,
// and the ratio to the plain procedure within each round (so a busy machine slows both).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "hook/hook_procedure.h"
#include "hook/hook_shared.h"

namespace {
constexpr int CallsPerRound = 5000;
constexpr int Rounds = 41;

ZelkHookWindowFunctions Functions;
MOUSEHOOKSTRUCT Mouse;
const ZelkHookShared* KeptView;

LRESULT onlyNextHook()
{
    return CallNextHookEx(nullptr, HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&Mouse));
}

LRESULT keptView()
{
    return zelkHookProcedure(&Functions, KeptView, HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&Mouse));
}

LRESULT mappedPerMessage()
{
    ZelkSharedAccess access;
    const ZelkHookShared* view = zelkOpenShared(&access) ? access.view : nullptr;
    LRESULT result = zelkHookProcedure(&Functions, view, HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&Mouse));
    zelkCloseShared(&access);
    return result;
}

double nanosecondsPerCall(LRESULT (*procedure)())
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < CallsPerRound; ++i) {
        procedure();
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / CallsPerRound;
}

struct Figures {
    double median;
    double low;
    double high;
};

Figures figures(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.front(), samples.back()};
}
}

int main()
{
    zelkSystemWindowFunctions(&Functions);
    Mouse.pt = {100, 100};
    HANDLE mapping = zelkCreateShared();
    ZelkHookShared* view = zelkMapShared(mapping);
    if (view == nullptr) {
        std::printf("the shared block could not be created\n");
        return 1;
    }
    KeptView = view;
    std::vector<double> baseline, kept, perMessage, keptRatio, perMessageRatio;
    for (int r = 0; r < Rounds; ++r) {
        baseline.push_back(nanosecondsPerCall(onlyNextHook));
        kept.push_back(nanosecondsPerCall(keptView));
        perMessage.push_back(nanosecondsPerCall(mappedPerMessage));
        keptRatio.push_back(kept.back() / baseline.back());
        perMessageRatio.push_back(perMessage.back() / baseline.back());
    }
    Figures b = figures(baseline);
    Figures k = figures(kept);
    Figures p = figures(perMessage);
    Figures kr = figures(keptRatio);
    Figures pr = figures(perMessageRatio);
    std::printf("WM_MOUSEMOVE, ns per call, median [min..max] of %d rounds of %d calls; ratio to the plain\n"
                "procedure, median [min..max] of the rounds (goal: within 3x)\n", Rounds, CallsPerRound);
    std::printf("  CallNextHookEx only:          %8.0f [%.0f..%.0f]\n", b.median, b.low, b.high);
    std::printf("  hook, block kept mapped:      %8.0f [%.0f..%.0f]  %.2fx [%.2f..%.2f]\n", k.median, k.low, k.high,
                kr.median, kr.low, kr.high);
    std::printf("  hook, block mapped per call:  %8.0f [%.0f..%.0f]  %.2fx [%.2f..%.2f]\n", p.median, p.low, p.high,
                pr.median, pr.low, pr.high);
    UnmapViewOfFile(view);
    CloseHandle(mapping);
    return 0;
}
