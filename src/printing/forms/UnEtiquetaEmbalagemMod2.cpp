#include "printing/forms/UnEtiquetaEmbalagemMod2.h"
#include "shared/UnDatas.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/SaidaBruta.h"
#include "platform/db/DataSet.h"
#include "printing/UnEtiquetaEmbalagemProduto.h"
#include "printing/UnEtiquetaProduto.h"
#include "shared/UnPortasImpressora.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

namespace {

// Labels for a quantity: the nearest whole number, at least one.
int quantidadeEtiquetas(const platform::Decimal& quantidade)
{
    return int(std::max<std::int64_t>(1, quantidade.rounded(0).truncated()));
}

// The date edits show a blank at their minimum: no date.
const QDate& semDataEmbalagemMod2()
{
    static const QDate d(1900, 1, 1);
    return d;
}

QDate dataOuNadaMod2(const QDateEdit* e) { return e->date() == semDataEmbalagemMod2() ? QDate() : e->date(); }

}  // namespace

namespace printing::forms {

using platform::report::Band;
using platform::report::BandKind;

namespace {

// Models 53 and 54: one label on the page, texts at the pre-printed
// sheet's places (left, top, width, height in tenths of a millimetre).
class EtiquetaEmbalagemUmaPorPagina : public ParteLayout {
public:
    EtiquetaEmbalagemUmaPorPagina(bool compacta, const EtiquetaEmbalagemA4& d, const QString& lote,
                                  const QDate& fabricacao)
    {
        qr.title = QStringLiteral("Etiqueta para Embalagem");
        qr.source = &umaLinha();
        Band& b = qr.addBand(BandKind::Title, 1066);
        struct Lugar {
            int x, y, w, h;
        };
        // Product, purpose, "NF:", directions, composition, shelf life,
        // manufacturing date and lot.
        static const Lugar modelo53[] = {{614, 212, 892, 45}, {614, 310, 892, 45}, {106, 423, 1315, 45},
                                         {13, 603, 788, 130},  {13, 815, 788, 130},  {180, 979, 66, 45},
                                         {429, 979, 193, 45},  {704, 979, 214, 45}};
        static const Lugar modelo54[] = {{614, 138, 892, 45}, {614, 214, 892, 45}, {106, 299, 1315, 45},
                                         {13, 421, 730, 130},  {13, 593, 730, 77},   {106, 698, 66, 45},
                                         {291, 698, 193, 45},  {516, 698, 214, 45}};
        const Lugar* l = compacta ? modelo54 : modelo53;
        const QString textos[] = {d.produto,
                                  d.finalidade,
                                  d.campo3,
                                  d.modoUsar.left(210),
                                  d.composicao.left(compacta ? 140 : 210),
                                  d.validade,
                                  fabricacao.isValid() ? fabricacao.toString(QStringLiteral("dd/MM/yy")) : QString(),
                                  lote};
        static const char* const nomes[] = {"NM_PRODUTO", "DS_FINALIDADE", "CAMPO_3",       "QRMemo1",
                                            "QRMemo2",    "VALIDADE",      "qrlFabricacao", "qrlLote"};
        for (int i = 0; i < 8; ++i) {
            auto& e = texto(b, l[i].x, l[i].y, l[i].w, l[i].h, nomes[i]).wrap().align(Qt::AlignLeft | Qt::AlignTop);
            e.withSize(i < 3 ? 10 : 8);
            e.text = TextoQueCabe(e, textos[i]);
        }
    }
};

// Model 55: the label of each line four times, filling a page.
class EtiquetaEmbalagemQuatroPorPagina : public ParteLayout {
public:
    explicit EtiquetaEmbalagemQuatroPorPagina(const QList<EtiquetaEmbalagemA4>& linhas)
        : linhas_(QStringList{QStringLiteral("LINHA"), QStringLiteral("NM_PESSOA"), QStringLiteral("NM_PRODUTO"),
                              QStringLiteral("DS_FINALIDADE"), QStringLiteral("DS_MODO_USAR")})
    {
        qr.title = QStringLiteral("Etiqueta para Embalagem");
        qr.printIfEmpty = false;
        qr.source = &linhas_;
        // Each line's four labels fill a page of their own.
        qr.addGroup(QStringLiteral("LINHA"), 0, 0).startOnNewPage = true;
        Band& b = qr.addBand(BandKind::Loop, 521);
        b.printCount = 4;
        QList<platform::report::Element*> campos;
        const auto campo = [&](int y, int w, int h, const QString& nome) {
            auto& e = b.addField(85, y, w, h, nome).withName(nome).withSize(10).wrap().align(Qt::AlignLeft | Qt::AlignTop);
            campos << &e;
        };
        campo(103, 892, 45, QStringLiteral("NM_PESSOA"));
        campo(172, 892, 45, QStringLiteral("NM_PRODUTO"));
        campo(235, 892, 45, QStringLiteral("DS_FINALIDADE"));
        campo(299, 765, 85, QStringLiteral("DS_MODO_USAR"));
        int linha = 0;
        for (const EtiquetaEmbalagemA4& d : linhas)
            linhas_.append({++linha, TextoQueCabe(*campos[0], d.destinatario), TextoQueCabe(*campos[1], d.produto),
                            TextoQueCabe(*campos[2], d.finalidade), TextoQueCabe(*campos[3], d.modoUsar)});
    }

private:
    platform::report::MemoryRowSource linhas_;
};

}  // namespace

PartesLayout PartesEtiquetaEmbalagemA4(int modelo, int idNfComercio, int idProduto, const QString& lote,
                                       const QDate& fabricacao, int quantidade)
{
    const QList<EtiquetaEmbalagemA4> linhas = LeEtiquetasEmbalagemA4(idNfComercio, idProduto);
    PartesLayout partes;
    if (modelo == 55)
        partes.push_back(std::make_unique<EtiquetaEmbalagemQuatroPorPagina>(linhas));
    else
        partes.push_back(std::make_unique<EtiquetaEmbalagemUmaPorPagina>(
            modelo == 54, linhas.isEmpty() ? EtiquetaEmbalagemA4() : linhas.first(), lote, fabricacao));
    platform::report::Report& qr = partes.front()->qr;
    const MargensEtiquetaEmbalagem m = LeMargensEtiquetaEmbalagem(modelo);
    qr.page.topMargin = m.superior;
    qr.page.leftMargin = m.esquerda;
    qr.copies = modelo == 55 ? LinhasEtiquetas(quantidade, 0, 4) : std::max(1, quantidade);
    return partes;
}

}  // namespace printing::forms

TfrmParrelEtiquetaEmbalagemMod2::TfrmParrelEtiquetaEmbalagemMod2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmParrelEtiquetaEmbalagemMod2"));
    setWindowTitle(QStringLiteral("Imprimir Etiqueta para Embalagem Modelo 2"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* coluna = new QVBoxLayout(this);
    auto* topo = new QFormLayout;
    edtModeloEtiqueta = new QLineEdit(this);
    edtModeloEtiqueta->setObjectName(QStringLiteral("edtModeloEtiqueta"));
    edtModeloEtiqueta->setReadOnly(true);
    topo->addRow(QStringLiteral("Modelo da Etiqueta"), edtModeloEtiqueta);
    coluna->addLayout(topo);
    auto* opcoes = new QGroupBox(QStringLiteral("Opções de Impressão"), this);
    auto* lo = new QVBoxLayout(opcoes);
    rbApenasProduto = new QRadioButton(QStringLiteral("&Apenas deste produto"), opcoes);
    rbApenasProduto->setObjectName(QStringLiteral("rbApenasProduto"));
    rbTodosProdutos = new QRadioButton(QStringLiteral("&Todos os produtos do documento"), opcoes);
    rbTodosProdutos->setObjectName(QStringLiteral("rbTodosProdutos"));
    rbApenasProduto->setChecked(true);
    lo->addWidget(rbApenasProduto);
    lo->addWidget(rbTodosProdutos);
    coluna->addWidget(opcoes);
    auto* grupo = new QGroupBox(QStringLiteral("Informações do Produto"), this);
    auto* form = new QFormLayout(grupo);
    const auto rotulo = [&](const char* texto, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(texto), grupo);
        l->setBuddy(w);
        form->addRow(l, w);
        return l;
    };
    edtCodigoProduto = new QLineEdit(grupo);
    edtCodigoProduto->setObjectName(QStringLiteral("edtCodigoProduto"));
    edtCodigoProduto->setReadOnly(true);
    rotulo("Código Interno", edtCodigoProduto);
    edtNumeroLote = new QLineEdit(grupo);
    edtNumeroLote->setObjectName(QStringLiteral("edtNumeroLote"));
    edtNumeroLote->setMaxLength(20);
    rotuloLote_ = rotulo("&Lote de Fabricação", edtNumeroLote);
    const auto data = [&](const char* nome) {
        auto* d = new QDateEdit(grupo);
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumDate(semDataEmbalagemMod2());
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(semDataEmbalagemMod2());
        d->installEventFilter(this);
        return d;
    };
    dtfabricacao = data("dtfabricacao");
    rotuloFabricacao_ = rotulo("Data da Fa&bricação", dtfabricacao);
    dtValidade = data("dtValidade");
    rotulo("Data de &Validade", dtValidade);
    edtQtdeEtiqueta = new QSpinBox(grupo);
    edtQtdeEtiqueta->setObjectName(QStringLiteral("edtQtdeEtiqueta"));
    edtQtdeEtiqueta->setRange(1, 99999);
    rotulo("&Qtde de Etiquetas", edtQtdeEtiqueta);
    coluna->addWidget(grupo);
    lblInformacao = new QLabel(this);
    lblInformacao->setObjectName(QStringLiteral("lblInformacao"));
    lblInformacao->setWordWrap(true);
    lblInformacao->hide();
    coluna->addWidget(lblInformacao);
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
    setMinimumWidth(520);
    connect(rbApenasProduto, &QRadioButton::toggled, this, [this](bool apenas) {
        if (iidModeloDoc == 101)
            HabilitaDadosFabricacao(apenas);
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmParrelEtiquetaEmbalagemMod2::HabilitaDadosFabricacao(bool habilitado)
{
    for (QWidget* w : std::initializer_list<QWidget*>{edtNumeroLote, dtfabricacao, dtValidade, edtQtdeEtiqueta})
        w->setEnabled(habilitado);
}

void TfrmParrelEtiquetaEmbalagemMod2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    iidModeloDoc = property("iidModeloDoc").toInt();
    const platform::db::DataSet& item = dmProdutos->IBQ_NF_Comercio_Item;
    if (item.active() && !item.isEmpty()) {
        item_ = item.fieldByName(QStringLiteral("ID_NF_COMERCIO_ITEM")).asInteger();
        documento_ = item.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        produto_ = item.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
        edtQtdeEtiqueta->setValue(quantidadeEtiquetas(item.fieldByName(QStringLiteral("QT_PRODUTO")).asDecimal()));
    }
    const printing::ProdutoEtiquetaEmbalagem p = printing::LeProdutoEtiquetaEmbalagem(iidModeloDoc, produto_);
    edtModeloEtiqueta->setText(p.modelo);
    edtNumeroLote->setText(p.lote);
    if (p.fabricacao.isValid())
        dtfabricacao->setDate(p.fabricacao);
    if (p.validade.isValid())
        dtValidade->setDate(p.validade);
    // What the operation form handed to model 101 wins over the register.
    for (const char* nome : {"edtCodigoProduto", "edtNumeroLote"})
        if (property(nome).isValid())
            findChild<QLineEdit*>(QLatin1String(nome))->setText(property(nome).toString());
    for (const char* nome : {"dtfabricacao", "dtValidade"})
        if (property(nome).isValid())
            findChild<QDateEdit*>(QLatin1String(nome))->setDate(property(nome).toDate());
    if (property("edtQtdeEtiqueta").isValid())
        edtQtdeEtiqueta->setValue(
            quantidadeEtiquetas(platform::Decimal::parseBrazilian(property("edtQtdeEtiqueta").toString()).value_or(platform::Decimal())));
    if (property("lblInformacao").isValid()) {
        lblInformacao->setText(property("lblInformacao").toString());
        lblInformacao->show();
    }
    const bool modelo101 = iidModeloDoc == 101;
    rbApenasProduto->setEnabled(modelo101);
    rbTodosProdutos->setEnabled(modelo101);
    if (iidModeloDoc == 55)
        for (QWidget* w : std::initializer_list<QWidget*>{dtfabricacao, edtNumeroLote, rotuloFabricacao_, rotuloLote_})
            w->hide();
    edtQtdeEtiqueta->setFocus();
    edtQtdeEtiqueta->selectAll();
}

bool TfrmParrelEtiquetaEmbalagemMod2::eventFilter(QObject* o, QEvent* e)
{
    // A date typed into a blank date edit: the digits start today's date,
    // day first, so none of them is lost turning the blank into a date.
    if (auto* d = qobject_cast<QDateEdit*>(o); d && e->type() == QEvent::KeyPress && d->date() == semDataEmbalagemMod2()) {
        const QString texto = static_cast<QKeyEvent*>(e)->text();
        if (texto.size() == 1 && texto.at(0).isDigit()) {
            d->setDate(shared::hoje());
            d->setSelectedSection(QDateTimeEdit::DaySection);
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmParrelEtiquetaEmbalagemMod2::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmParrelEtiquetaEmbalagemMod2::btnConfirmarClick()
{
    if (item_ == 0)
        return;
    if (iidModeloDoc == 101) {
        const bool todos = rbTodosProdutos->isChecked();
        if (todos
            && !platform::ui::askYesNo(QStringLiteral("Serão impressas ")
                                       + printing::QuantidadeEtiquetasDocumento(documento_)
                                       + QStringLiteral(" etiquetas para embalagem. Confirma a impressão?")))
            throw platform::SilentAbort();
        QList<printing::DadosEtiquetaZT231> etiquetas = printing::LeEtiquetasZT231(
            documento_, item_, todos, QString::number(edtQtdeEtiqueta->value()),
            [](const QString& arquivo) {
                const QString r = ConverteImagemZPL(arquivo);
                // The service's error text is no picture: the seal is left out.
                return r.startsWith(QLatin1String("Erro:")) ? QString() : r;
            });
        // One product prints the lot and dates typed here, which are stored after the print.
        if (!todos)
            for (printing::DadosEtiquetaZT231& d : etiquetas) {
                d.lote = edtNumeroLote->text();
                d.fabricacao = dataOuNadaMod2(dtfabricacao);
                d.validade = dataOuNadaMod2(dtValidade);
            }
        const QString porta = printing::PortaZebraZT231();
        const platform::printer::DestinoBruto destino = shared::DestinoPortaImpressora(porta);
        if (!destino.configurado()) {
            platform::ui::showError(QStringLiteral("As etiquetas não foram impressas na porta %1: nenhuma saída "
                                                   "configurada. Verifique a saída configurada para esta porta "
                                                   "(ImpressorasMatriciais).")
                                        .arg(porta));
            return;
        }
        // One job a line, the gauge a step each; the window goes also when a job fails.
        MostraProgressoGeral();
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Imprimindo etiqueta dos produtos..."),
                             QStringLiteral("Aguarde o processamento..."), 1, std::max<int>(1, etiquetas.size()));
        struct Fecha {
            ~Fecha() { FechaProgressoGeral(); }
        } fecha;
        try {
            for (const printing::DadosEtiquetaZT231& d : etiquetas) {
                platform::printer::enviaBruto(destino, printing::EtiquetaZebraZT231(d));
                IncrementaProgressoGeral();
            }
        } catch (const platform::printer::ErroSaidaBruta& e) {
            FechaProgressoGeral();
            platform::ui::showError(QStringLiteral("As etiquetas não foram impressas na porta %1: %2.")
                                        .arg(porta, QString::fromStdString(e.what())));
            return;
        }
    } else if (iidModeloDoc == 53 || iidModeloDoc == 54 || iidModeloDoc == 55) {
        printing::forms::MostraPreviewComposto(
            printing::forms::PartesEtiquetaEmbalagemA4(iidModeloDoc, documento_, produto_, edtNumeroLote->text(),
                                                       dataOuNadaMod2(dtfabricacao), edtQtdeEtiqueta->value()),
            QStringLiteral("previewEtiquetaEmbalagem"));
    } else {
        return;
    }
    printing::GravaDadosFabricacaoProduto(produto_, edtNumeroLote->text(), dataOuNadaMod2(dtfabricacao),
                                          dataOuNadaMod2(dtValidade));
    close();
}
