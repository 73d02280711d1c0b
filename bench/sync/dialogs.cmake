# The sync settings dialogs, the one-off walk and the Ctrl drop.
