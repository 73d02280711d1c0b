# The watcher, the worker and the directory walk.
