#pragma once

#include <QString>
#include <QStringView>

// A field's label from a name that comes from the data ("Fabricante" or the
// firm's own category name): its accelerator on the first of its letters
// the window's other controls leave free (`ocupadas`, in capitals), and ":".
QString RotuloComAtalhoLivre(const QString& nome, QStringView ocupadas);
