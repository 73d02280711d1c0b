# The directory-change record walk.
