#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The shipping volumes of a commercial operation and the reprint of a
// volume's label on the thermal printer of LPT1, in the Datamax DPL
// language: the label built from plain values, written as the file
// "etiqueta_expedicao.txt" in the user's data folder, copied to the raw
// output configured for LPT1 (`shared::DestinoPortaImpressora`) and removed
// once the printer took it.
namespace commercial {

// A volume as the reprint screen lists it.
struct VolumeExpedicao {
    int id = 0;
    QString rastreamento;
    int volume = 0;
    int quantidade = 0;
    QString ar;  // "S"/"N": acknowledgement of receipt requested
    QString numeroNf;
    QDate impressao;
    QString modalidade;
};

// The volumes of the operation (cancelled ones too) with their transport
// modality, ordered by tracking code.
QList<VolumeExpedicao> VolumesExpedicao(int idNfComercio);

// One party of the label. `encontrado` false: the person has no address of
// the kind the label wants, and the address lines print empty.
struct EnderecoEtiqueta {
    QString nome;
    bool encontrado = false;
    QString logradouro, numero, complemento, bairro;
    QString cep;
    QString cidade, uf;

    // Street + ", Nº " + number + ", " + complement + " - " + district.
    QString texto() const;
    // City + " - " + state.
    QString local() const;
};

struct DadosEtiquetaExpedicao {
    // The volume's number and the operation's count of volumes; either may
    // be missing, and then prints as nothing rather than as 0.
    std::optional<int> volume;
    std::optional<int> quantidadeVolumes;
    QString pedidoCliente;
    QString numeroNf;
    QString rastreamento;
    QDate postagem;
    EnderecoEtiqueta destinatario;
    EnderecoEtiqueta remetente;
};

// The label's DPL stream: STX "L", the 23 records of the label, "Q0001"
// and "E", each line ended by CR LF, one byte a character (Latin-1). Texts
// go without accents; the tracking code and the order reference print
// their bar codes in capitals; the recipient's address runs over two lines
// of 63 characters, the rest cut.
QByteArray EtiquetaExpedicaoDPL(const DadosEtiquetaExpedicao& d);

// What the label of the volume prints: the recipient with the delivery
// address, the sender (the operation's company) with the billing address.
// No value when the volume is cancelled or is not the operation's.
std::optional<DadosEtiquetaExpedicao> LeEtiquetaExpedicao(int idNfComercio, int idNfExpedicao);

// The name of the label file.
inline QString arquivoEtiquetaExpedicao() { return QStringLiteral("etiqueta_expedicao.txt"); }

// ImprimeEtiquetaExpedicao: writes the label of the volume into `pasta`
// (the user's data folder when empty) and copies it to LPT1's output; the
// file is removed after the copy. Returns an empty text when the label was
// sent or when there is nothing to print (a cancelled volume), else why it
// was not sent; the file stays then for another try.
QString ImprimeEtiquetaExpedicao(int idNfComercio, int idNfExpedicao, const QString& pasta = QString());

}  // namespace commercial
