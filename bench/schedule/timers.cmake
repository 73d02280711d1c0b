# Timer and process-exit launches, the startup timer.

# The waiter: a due timer's start delay and the stop, with nine process reservations
# pending against none.
zelk_bench(schedule_timer_waiter_bench SOURCES timer_waiter_bench.cpp
  DEPS zelk_schedule_timers zelk_test_support winmm)
