#pragma once

// Shared by the resource script and the window.
#define IDI_POKOPON 1
#define IDR_MAINMENU 100
// The menu items, in the order of the menu bar.
#define IDM_SETTEIMENU 101
#define IDM_STARTMENU 102
#define IDM_QUITMENU 103
