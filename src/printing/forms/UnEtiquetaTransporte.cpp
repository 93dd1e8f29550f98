/*
 * Builds the label layouts for a document's transport and its volumes, and runs the two dialogs
 * that ask for a quantity and open the preview. Each layout reads its document data while it is
 * constructed and places it on a band measured in tenths of a millimetre. Two layouts repeat a
 * single row and number the labels through hooks that run while printing; the simplified one makes
 * one row per label instead. The dialogs take the document from dynamic properties set by whoever
 * opens them, and on confirmation pass freshly built parts to MostraPreviewComposto.
 */
#include "printing/forms/UnEtiquetaTransporte.h"

#include "printing/UnEtiquetasTransporte.h"
#include "shell/forms/Application.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace printing::forms {

using platform::report::Band;
using platform::report::BandKind;

namespace {

// The complete label: 190 x 90 mm, three a page, printed `quantidade`
// times on the document's one row.
class EtiquetaTransporteMod2 : public ParteLayout {
public:
    // The data is read in the initialiser list because the constructor body already places it on
    // the band. The hooks set below capture `this`, so the object has to stay at its address while
    // the report is in use; the factories keep it behind a unique_ptr.
    EtiquetaTransporteMod2(int idNfComercio, int quantidade) : dados_(LeEtiquetaTransporteCompleta(idNfComercio))
    {
        qr.title = QStringLiteral("Etiqueta para Transporte");
        qr.baseFont.setPointSizeF(10);
        qr.source = &umaLinha();
        // The band is 900 tenths, 90 mm, so three of them take 270 mm of the 297 mm of an A4
        // sheet.
        Band& b = qr.addBand(BandKind::Loop, 900);
        // The source has one row only, so the number of labels comes from this repeat count and
        // not from the data.
        b.printCount = quantidade;
        // Returns a reference to the element just added, so the calls chained after it (name,
        // size, alignment) change the element on the band itself.
        const auto t = [&](int x, int y, int w, int h, const QString& texto, bool negrito = false) -> auto& {
            return b.addText(x, y, w, h, texto).bold(negrito);
        };
        t(21, 11, 77, 50, QStringLiteral("NF:"));
        t(98, 11, 340, 50, dados_.numero, true).withName(QStringLiteral("qrlNumero"));
        t(445, 11, 1421, 50, dados_.pesos).withName(QStringLiteral("qrlPesoDocumento"));
        // Left empty here and filled for each label by the band hook, which finds it by this name;
        // renaming one without the other breaks the lookup.
        t(1503, 103, 362, 50, QString(), true).withName(QStringLiteral("qrlVolumes"));
        // The width stops at 21 + 1421 = 1442, short of the volume text, which starts at 1503 and
        // overlaps this line in height.
        t(21, 82, 1421, 61, dados_.destinatario, true).withSize(14).withName(QStringLiteral("qrlDestinatario"));
        t(21, 153, 199, 50, QStringLiteral("CPF/CNPJ:"), true);
        t(220, 153, 480, 50, dados_.cpfCnpjDestinatario).withName(QStringLiteral("qrlCPF_CNPJ_Cliente"));
        t(720, 153, 177, 50, QStringLiteral("Telefone:"), true);
        t(897, 153, 600, 50, dados_.foneDestinatario);
        // Long addresses wrap inside a box that ends at 217 + 101 = 318, just above the CEP line
        // at 328.
        t(21, 217, 1844, 101, dados_.enderecoDestinatario).wrap().align(Qt::AlignLeft | Qt::AlignTop)
            .withName(QStringLiteral("qrlEnderecoCliente"));
        t(21, 328, 93, 50, QStringLiteral("CEP:"), true);
        t(114, 328, 300, 50, dados_.cepDestinatario).withName(QStringLiteral("qrlCepCliente"));
        t(21, 407, 1844, 50, dados_.transportadora, true).align(Qt::AlignHCenter | Qt::AlignVCenter);
        // Caption and number go together: without a carrier document neither is added, so no bare
        // caption is printed.
        if (!dados_.cpfCnpjTransportadora.isEmpty()) {
            t(706, 455, 191, 50, QStringLiteral("CPF/CNPJ:"));
            t(897, 455, 480, 50, dados_.cpfCnpjTransportadora, true).withName(QStringLiteral("qrlCPF_CNPJ_Transp"));
        }
        b.addLine(0, 521, 1900, 0);
        t(21, 558, 209, 50, QStringLiteral("Remetente:"), true);
        t(230, 558, 1635, 50, dados_.remetente);
        t(21, 622, 1844, 101, dados_.enderecoRemetente).wrap().align(Qt::AlignLeft | Qt::AlignTop)
            .withName(QStringLiteral("qrlEnderecoEmpresa"));
        t(21, 730, 93, 50, QStringLiteral("CEP:"), true);
        t(114, 730, 300, 50, dados_.cepRemetente).withName(QStringLiteral("qrlCepEmpresa"));
        b.addLine(0, 860, 1900, 0).withPen(1);
        // Each label its volume: "2 / 5 CAIXA".
        b.beforePrint = [this, quantidade](Band& banda) {
            // The counter is raised before use, so with a `quantidade` of 5 the labels get 1 to 5
            // in print order. The text is set on the element just before the band prints,
            // replacing that of the previous label.
            banda.element(QStringLiteral("qrlVolumes"))->text =
                VolumeEtiquetaTransporte(++impressas_, quantidade, dados_.especie);
            return true;
        };
        // Puts the count back to zero when the report starts; without it a second run of the same
        // layout would go on from the last number instead of from 1.
        qr.beforePrint = [this] { impressas_ = 0; };
    }

private:
    // Kept as a member because the band hook still reads `especie` after the constructor has
    // returned.
    EtiquetaTransporteCompleta dados_;
    // Labels numbered so far in the current run.
    int impressas_ = 0;
};

// The simplified label: 189.4 x 148.4 mm, two a page, one per row.
class EtiquetaTransporteSimples : public ParteLayout {
public:
    EtiquetaTransporteSimples(int idNfComercio, int quantidade)
    {
        qr.title = QStringLiteral("Etiqueta para Transporte");
        // The side margins leave 2100 - 170 - 37 = 1893 tenths for the design. Top and bottom have
        // to be zero: two bands of 1484 take 2968 of the 2970 tenths of the sheet's height, so any
        // real margin would push the second label to another page.
        qr.page.leftMargin = 170;
        qr.page.rightMargin = 37;
        qr.page.topMargin = qr.page.bottomMargin = 0;
        qr.baseFont.setPointSizeF(25);
        const EtiquetaTransporteSimplificada e = LeEtiquetaTransporteSimplificada(idNfComercio);
        // The rows exist only to repeat the band. No element shows column `N`, which is why all
        // the labels come out alike. A quantity of 3 gives the rows 1, 2 and 3; a quantity of 0
        // gives none.
        auto linhas = std::make_unique<platform::report::MemoryRowSource>(QStringList{QStringLiteral("N")});
        for (int n = 1; n <= quantidade; ++n)
            linhas->append({n});
        // The plain pointer is taken before the move. Moving the unique_ptr hands over ownership
        // but leaves the source at the same address, so `qr.source` stays valid.
        qr.source = linhas.get();
        linhas_ = std::move(linhas);
        Band& b = qr.addBand(BandKind::Detail, 1484);
        b.addText(0, 42, 1894, 120, QStringLiteral("DESTINATÁRIO:")).withSize(30).bold();
        b.addLine(0, 172, 1894, 0).withPen(8);
        const auto t = [&](int x, int y, int w, int h, const QString& texto) -> auto& {
            return b.addText(x, y, w, h, texto);
        };
        t(116, 214, 1760, 110, e.destinatario);
        t(116, 381, 1760, 110, e.fone);
        t(116, 540, 860, 110, e.serie);
        t(990, 540, 880, 110, e.numero);
        t(114, 730, 1759, 362, e.endereco).wrap().align(Qt::AlignLeft | Qt::AlignTop)
            .withName(QStringLiteral("memoEndereco"));
        t(114, 1098, 1759, 241, e.bairro).wrap().align(Qt::AlignLeft | Qt::AlignTop)
            .withName(QStringLiteral("memoBairro"));
        t(116, 1355, 1760, 110, e.cep);
        b.addLine(0, 1479, 1894, 0).withPen(1);
    }

private:
    // Owns the rows that `qr.source` points to, so it has to live as long as the report is used.
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// The volume labels: 190.2 x 104.8 mm, two a page, numbered per volume.
class EtiquetaVolumesMod5 : public ParteLayout {
public:
    EtiquetaVolumesMod5(int idNfComercio, int volumes) : dados_(LeEtiquetaVolumes(idNfComercio))
    {
        qr.title = QStringLiteral("Etiqueta para Embalagem");
        // Margins of 9.9 mm leave 2970 - 198 = 2772 tenths of height. Two bands of 1048 take 2096
        // and a third would need 3144, hence two labels a page.
        qr.page.leftMargin = qr.page.rightMargin = qr.page.topMargin = qr.page.bottomMargin = 99;
        qr.source = &umaLinha();
        Band& b = qr.addBand(BandKind::Loop, 1048);
        b.printCount = volumes;
        b.addText(0, 20, 1193, 233, dados_.destinatario).withSize(22).withName(QStringLiteral("qrlDestinatario"));
        b.addText(0, 280, 1900, 150, dados_.endereco).withSize(16).wrap().align(Qt::AlignLeft | Qt::AlignTop);
        b.addText(0, 450, 1900, 90, dados_.cep).withSize(16);
        // Filled by the band hook, which looks it up by name.
        b.addText(0, 560, 1900, 90, QString()).withSize(16).withName(QStringLiteral("qrlVolume"));
        // A row of hyphens near the foot of the band, at 980 of 1048, that separates one label
        // from the next.
        b.addText(0, 980, 1900, 50, QString(150, QLatin1Char('-'))).withSize(8);
        // The number is used first and raised afterwards, the reverse of the complete label, so
        // this counter starts at 1. With 3 volumes the labels read 1/3, 2/3 and 3/3. The document
        // number is the last argument, so a percent sign in it can't be taken for a placeholder of
        // a later one.
        b.beforePrint = [this, volumes](Band& banda) {
            banda.element(QStringLiteral("qrlVolume"))->text = QStringLiteral("VOLUME: %1/%2          NF: %3")
                                                                   .arg(noVolume_++)
                                                                   .arg(volumes)
                                                                   .arg(dados_.numero);
            return true;
        };
        // Each run of the report starts again at volume 1.
        qr.beforePrint = [this] { noVolume_ = 1; };
    }

private:
    EtiquetaVolumes dados_;
    // Number the next label will get, not the number already printed.
    int noVolume_ = 1;
};

}  // namespace

PartesLayout PartesEtiquetaVolumes(int idNfComercio, int volumes)
{
    PartesLayout partes;
    partes.push_back(std::make_unique<EtiquetaVolumesMod5>(idNfComercio, volumes));
    return partes;
}

PartesLayout PartesEtiquetaTransporte(int idNfComercio, int modelo, int quantidade)
{
    PartesLayout partes;
    // Only 0 selects the complete label; any other value gives the simplified one.
    if (modelo == 0)
        partes.push_back(std::make_unique<EtiquetaTransporteMod2>(idNfComercio, quantidade));
    else
        partes.push_back(std::make_unique<EtiquetaTransporteSimples>(idNfComercio, quantidade));
    return partes;
}

}  // namespace printing::forms

// The dialog deletes itself when closed, so it has to be created with `new` and not used after
// closing. The object names match the names under which the fields are known elsewhere in this
// class, such as the property read in showEvent.
TfrmParametroEtiquetaTransporte::TfrmParametroEtiquetaTransporte(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmParametroEtiquetaTransporte"));
    setWindowTitle(QStringLiteral("Imprimir Etiqueta para Transporte"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* coluna = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtQuantidade = new QSpinBox(this);
    edtQuantidade->setObjectName(QStringLiteral("edtQuantidade"));
    edtQuantidade->setRange(0, 99999);
    auto* rotulo = new QLabel(QStringLiteral("&Qtde de Etiquetas"), this);
    rotulo->setBuddy(edtQuantidade);
    form->addRow(rotulo, edtQuantidade);
    coluna->addLayout(form);
    auto* grupo = new QGroupBox(QStringLiteral("Modelo da Etiqueta"), this);
    auto* opcoes = new QVBoxLayout(grupo);
    // Both radio buttons have the group box as parent, which is what makes them exclude each
    // other.
    rbCompleto = new QRadioButton(QStringLiteral("&Completo c/ 3 etiquetas/pág"), grupo);
    rbCompleto->setObjectName(QStringLiteral("rbCompleto"));
    rbSimplificado = new QRadioButton(QStringLiteral("&Simplificado c/ 2 etiquetas/pág"), grupo);
    rbSimplificado->setObjectName(QStringLiteral("rbSimplificado"));
    rbCompleto->setChecked(true);
    opcoes->addWidget(rbCompleto);
    opcoes->addWidget(rbSimplificado);
    coluna->addWidget(grupo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnConfirmar = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton* b : {btnConfirmar, btnFechar}) {
        // Without this, Enter in the quantity field would press a button of the dialog and could
        // print at once.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    coluna->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

// The quantity is read here and not in the constructor, because the opener can only set the
// property once the dialog exists. If it was never set, the field keeps its value; a number
// outside 0 to 99999 is brought to the nearest limit by the spin box.
void TfrmParametroEtiquetaTransporte::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const QVariant quantidade = property("edtQuantidade");
    if (quantidade.isValid())
        edtQuantidade->setValue(quantidade.toInt());
    edtQuantidade->setFocus();
    edtQuantidade->selectAll();
}

// Escape takes the same way out as btnFechar, through close(); other keys keep the normal dialog
// behaviour.
void TfrmParametroEtiquetaTransporte::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmParametroEtiquetaTransporte::btnConfirmarClick()
{
    const int documento = property("F_IdNfComercio").toInt();
    // An unset property converts to 0, so a dialog opened without a document does nothing here, as
    // it does for a quantity of 0, and shows no message.
    if (edtQuantidade->value() < 1 || documento == 0)
        return;
    printing::forms::MostraPreviewComposto(
        printing::forms::PartesEtiquetaTransporte(documento, rbCompleto->isChecked() ? 0 : 1, edtQuantidade->value()),
        QStringLiteral("previewEtiquetaTransporte"));
}

// Also deletes itself on closing, so it belongs on the heap. The volume count and the document
// come from properties and are not known yet at this point.
TfrmParrelEtiquetaEmbalagemMod3::TfrmParrelEtiquetaEmbalagemMod3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmParrelEtiquetaEmbalagemMod3"));
    setWindowTitle(QStringLiteral("Imprimir Etiqueta para Embalagem Modelo 3"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* coluna = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    mskQtdeVolumes = new QSpinBox(this);
    mskQtdeVolumes->setObjectName(QStringLiteral("mskQtdeVolumes"));
    mskQtdeVolumes->setRange(0, 99999);
    auto* rotulo = new QLabel(QStringLiteral("&Quantidade de Volumes"), this);
    rotulo->setBuddy(mskQtdeVolumes);
    form->addRow(rotulo, mskQtdeVolumes);
    coluna->addLayout(form);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnConfirmar = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton* b : {btnConfirmar, btnFechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    coluna->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

// An unset property reads as 0 and is written to the field all the same, unlike in the transport
// dialog, where the field is then left alone.
void TfrmParrelEtiquetaEmbalagemMod3::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    mskQtdeVolumes->setValue(property("mskQtdeVolumes").toInt());
    mskQtdeVolumes->setFocus();
    mskQtdeVolumes->selectAll();
}

void TfrmParrelEtiquetaEmbalagemMod3::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmParrelEtiquetaEmbalagemMod3::btnConfirmarClick()
{
    // The layout belongs to model 86 alone; with any other model, or with the property unset and
    // so 0, the click ends without a preview.
    if (property("iidModeloDoc").toInt() != 86)
        return;
    printing::forms::MostraPreviewComposto(
        printing::forms::PartesEtiquetaVolumes(property("iidNfComercio").toInt(), mskQtdeVolumes->value()),
        QStringLiteral("previewEtiquetaVolumes"));
}
