# Item commands, the options sheet and its pages.
