#include "printing/forms/UnEtiquetaEmbalagemMod2.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/SaidaBruta.h"
#include "platform/db/DataSet.h"
#include "printing/UnEtiquetaEmbalagemProduto.h"
#include "shared/UnPortasImpressora.h"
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
        return d;
    };
    dtfabricacao = data("dtfabricacao");
    rotuloFabricacao_ = rotulo("Data da &Fabricação", dtfabricacao);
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
        try {
            for (const printing::DadosEtiquetaZT231& d : etiquetas)
                platform::printer::enviaBruto(destino, printing::EtiquetaZebraZT231(d));
        } catch (const platform::printer::ErroSaidaBruta& e) {
            platform::ui::showError(QStringLiteral("As etiquetas não foram impressas na porta %1: %2.")
                                        .arg(porta, QString::fromStdString(e.what())));
            return;
        }
    } else {
        // Pending: TfrmRelEtiquetaEmbalagemMod2 - the page layouts of packaging models 53, 54 and 55 say they are not available
        platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
        return;
    }
    printing::GravaDadosFabricacaoProduto(produto_, edtNumeroLote->text(), dataOuNadaMod2(dtfabricacao),
                                          dataOuNadaMod2(dtValidade));
    close();
}
