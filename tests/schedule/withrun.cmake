# Launches with start and at exit, automatic shutdown.
