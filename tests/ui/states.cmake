# tray icon, hiding, call-up, dragging, layer view
