#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Raw output to a printer: bytes sent as they are, with no driver between
// them and the printer (the control codes of dot-matrix printers). A port
// name of the workstation ("LPT1", a share "\\host\printer") stands for one
// configured destination: a CUPS queue that prints raw, or a device file.
namespace platform::printer {

struct DestinoBruto {
    enum class Tipo { Nenhum, FilaCups, Dispositivo };
    Tipo tipo = Tipo::Nenhum;
    QString alvo;  // the queue's name or the device file's absolute path
    bool configurado() const { return tipo != Tipo::Nenhum; }
};

// A destination as the settings write it: "cups:<queue>" or an absolute
// path of a device file. Anything else (a relative path, an empty text, a
// queue name with blanks, slashes or a leading "-") is no destination.
DestinoBruto interpretaDestino(const QString& texto);

// The trial before a print: a device file that exists and opens for
// writing (it is closed at once), or a queue while the `lp` client is
// installed. Never creates a file.
bool destinoDisponivel(const DestinoBruto& destino);

struct ErroSaidaBruta : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Sends the bytes whole: appended to the device file (which must exist), or
// handed to `lp -o raw` for the queue. Throws ErroSaidaBruta with the
// system's reason when the destination cannot be opened or written; the
// destination is released either way.
void enviaBruto(const DestinoBruto& destino, const QByteArray& bytes);

}  // namespace platform::printer
