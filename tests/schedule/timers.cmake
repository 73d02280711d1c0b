# Timer and process-exit launches, the startup timer.
