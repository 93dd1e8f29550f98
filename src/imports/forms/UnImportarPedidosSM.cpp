#include "imports/forms/UnImportarPedidosSM.h"

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QComboBox* ipsmCombo(const char* nome)
{
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumContentsLength(32);
    return c;
}

// A list of the lookup module, the key as each entry's data; the entry of
// `id` chosen (the empty one when none).
void ipsmLista(QComboBox* c, const char* lista, int id)
{
    data::forms::encheListaLookUp(c, QString::fromLatin1(lista));
    c->setCurrentIndex(id == imports::kSemEscolhaSM ? 0 : std::max(0, c->findData(id)));
}

}  // namespace

TfrmImportarPedidosSM::TfrmImportarPedidosSM(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmImportarPedidosSM"));
    setWindowTitle(QStringLiteral("Importar Pedidos da Soft Marketing"));
    btnConfirmar->setText(QStringLiteral("&Processar"));
    auto* f = new QFormLayout(areaParametros());
    lkNossaEmpresa = ipsmCombo("lkNossaEmpresa");
    lkNaturezaOperacao = ipsmCombo("lkNaturezaOperacao");
    lkVendedor = ipsmCombo("lkVendedor");
    lkUsuario = ipsmCombo("lkUsuario");
    feArquivo = new TfraArquivoImportacao(QStringLiteral("Arquivos do Excel (*.csv)"), QStringLiteral("Arquivo CSV"));
    feArquivo->setObjectName(QStringLiteral("feArquivo"));
    f->addRow(QStringLiteral("Nossa &Zodurad"), lkNossaEmpresa);
    f->addRow(QStringLiteral("Na&tureza de Operação"), lkNaturezaOperacao);
    f->addRow(QStringLiteral("&Vendedor Soft Marketing"), lkVendedor);
    f->addRow(QStringLiteral("&Usuário Soft Marketing"), lkUsuario);
    f->addRow(QStringLiteral("Selecione o &Arquivo"), feArquivo);
    if (auto* l = qobject_cast<QLabel*>(f->labelForField(feArquivo)))
        l->setBuddy(feArquivo->edtArquivo);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(sizeHint().expandedTo(QSize(600, 260)));
}

void TfrmImportarPedidosSM::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    const imports::OpcoesPedidosSM o = imports::BuscaParametrosSM(shared::mainConnection().IBDezeridi);
    ipsmLista(lkNossaEmpresa, "IBQ_Empresa", o.empresa);
    ipsmLista(lkNaturezaOperacao, "IBQ_Nat_Operacao", o.natureza);
    ipsmLista(lkVendedor, "IBQ_Vendedor", o.vendedor);
    ipsmLista(lkUsuario, "IBQ_Usuarios", o.usuario);
}

imports::OpcoesPedidosSM TfrmImportarPedidosSM::opcoes() const
{
    auto chave = [](const QComboBox* c) {
        const QVariant v = c->currentData();
        return v.isValid() ? v.toInt() : imports::kSemEscolhaSM;
    };
    imports::OpcoesPedidosSM o;
    o.empresa = chave(lkNossaEmpresa);
    o.natureza = chave(lkNaturezaOperacao);
    o.vendedor = chave(lkVendedor);
    o.usuario = chave(lkUsuario);
    return o;
}

void TfrmImportarPedidosSM::btnConfirmarClick()
{
    const imports::OpcoesPedidosSM o = opcoes();
    const QString arquivo = feArquivo->arquivo();
    if (const QString erro = imports::ValidaParametrosSM(o, arquivo); !erro.isEmpty()) {
        using imports::kSemEscolhaSM;
        QWidget* foco = o.empresa == kSemEscolhaSM    ? static_cast<QWidget*>(lkNossaEmpresa)
                        : o.natureza == kSemEscolhaSM ? lkNaturezaOperacao
                        : o.vendedor == kSemEscolhaSM ? lkVendedor
                        : o.usuario == kSemEscolhaSM  ? static_cast<QWidget*>(lkUsuario)
                                            : static_cast<QWidget*>(feArquivo->edtArquivo);
        foco->setFocus();
        platform::ui::refuse(erro, platform::ui::Icon::Warning);
    }
    auto& banco = shared::mainConnection().IBDezeridi;
    imports::GravaParametrosSM(banco, o);
    try {
        resultado_ = imports::ImportaPlanilhaPedidos(arquivo, o, banco);
    } catch (const std::exception& e) {
        platform::ui::messageBox(QStringLiteral("Ocorreu o seguinte erro no processamento: \n") + QString::fromStdString(e.what())
                                     + QStringLiteral("\nEntre em contato com o administrador do sistema."),
                                 platform::ui::Icon::Warning);
    }
}
