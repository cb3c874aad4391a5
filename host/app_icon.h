// The application's icon: the instrument's face, drawn at the sizes desktops ask for.
// The window shows it and the installed icon theme files are written from it.
#pragma once
#include <QIcon>

QIcon DrawAppIcon();
