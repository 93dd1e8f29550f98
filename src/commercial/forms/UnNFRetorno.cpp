#include "commercial/forms/UnNFRetorno.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnRetornosDocumento.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TfrmNFRetorno::TfrmNFRetorno(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmNFRetorno"));
    setWindowTitle(QStringLiteral("Geração de Retorno de Remessa"));
    QWidget* area = areaParametros();
    auto* coluna = new QVBoxLayout(area);

    area->setMinimumWidth(580);
    auto* regras = new QGroupBox(QStringLiteral("Considerações para a geração do Retorno"), area);
    auto* r = new QVBoxLayout(regras);
    for (const QString& t :
         {QStringLiteral("* O documento de remessa deve estar previamente cadastrado."),
          QStringLiteral("* O documento de retorno será gerado com os mesmos produtos do documento de \n   remessa."),
          QStringLiteral("* As quantidades de retorno serão calculadas com as quantidade de remessa menos \n   as quantidades vendidas."),
          QStringLiteral("* Os documentos de venda devem ter no campo \"Nosso Pedido\" o mesmo conteúdo \n   do documento de remessa.")})
        r->addWidget(new QLabel(t, regras));
    coluna->addWidget(regras);

    auto* remessa = new QGroupBox(QStringLiteral("Documento de Remessa que servirá de base para o Retorno"), area);
    auto* fr = new QFormLayout(remessa);
    lkEmpresa = new QComboBox(remessa);
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumContentsLength(30);
    lblEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad"), remessa);
    lblEmpresa->setBuddy(lkEmpresa);
    fr->addRow(lblEmpresa, lkEmpresa);
    Edit2 = new QLineEdit(remessa);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(9);
    Edit2->setMaximumWidth(120);
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), Edit2));
    auto* rotuloNumero = new QLabel(QStringLiteral("&Número do Documento"), remessa);
    rotuloNumero->setBuddy(Edit2);
    fr->addRow(rotuloNumero, Edit2);
    Edit1 = new QLineEdit(remessa);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(3);
    Edit1->setMaximumWidth(60);
    auto* rotuloSerie = new QLabel(QStringLiteral("&Série"), remessa);
    rotuloSerie->setBuddy(Edit1);
    fr->addRow(rotuloSerie, Edit1);
    coluna->addWidget(remessa);

    auto* retorno = new QGroupBox(QStringLiteral("Documento de Retorno que será gerado"), area);
    auto* ft = new QFormLayout(retorno);
    DateEdit1 = new QDateEdit(retorno);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit1->setCalendarPopup(true);
    auto* rotuloData = new QLabel(QStringLiteral("&Data do Retorno"), retorno);
    rotuloData->setBuddy(DateEdit1);
    ft->addRow(rotuloData, DateEdit1);
    lkNatureza = new QComboBox(retorno);
    lkNatureza->setObjectName(QStringLiteral("lkNatureza"));
    lkNatureza->setMinimumContentsLength(30);
    auto* rotuloTipo = new QLabel(QStringLiteral("&Tipo de Operação de Retorno"), retorno);
    rotuloTipo->setBuddy(lkNatureza);
    ft->addRow(rotuloTipo, lkNatureza);
    coluna->addWidget(retorno);
    coluna->addStretch(1);

    btnConfirmar->setText(QStringLiteral("&Gerar Retorno"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width() + 12));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(lkEmpresa, &QComboBox::currentIndexChanged, this, [this] { lkEmpresaChange(); });
    connect(lkNatureza, &QComboBox::currentIndexChanged, this, [this] { lkEmpresaChange(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { lkEmpresaChange(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { lkEmpresaChange(); });
    connect(DateEdit1, &QDateEdit::dateChanged, this, [this] { lkEmpresaChange(); });
    setTabOrder(lkEmpresa, Edit2);
    setTabOrder(Edit2, Edit1);
    setTabOrder(Edit1, DateEdit1);
    setTabOrder(DateEdit1, lkNatureza);
    setTabOrder(lkNatureza, btnConfirmar);
}

void TfrmNFRetorno::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    if (!PermissaoAcesso)
        return;
    const QString nome = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
    if (!nome.trimmed().isEmpty())
        lblEmpresa->setText(nome.trimmed());
    auto& tr = commercial::transacaoTelas();
    // The companies and types come again at every activation.
    listaReabertaNaAtivacao(lkEmpresa, [this] {
        auto& t = commercial::transacaoTelas();
        reencheMantendoEscolha(lkEmpresa, [&] {
            lkEmpresa->clear();
            lkEmpresa->addItem(QString(), 0);
            for (const commercial::OpcaoLista& o : commercial::EmpresasRetorno(t))
                lkEmpresa->addItem(o.texto, o.chave);
        });
        reencheMantendoEscolha(lkNatureza, [&] {
            lkNatureza->clear();
            lkNatureza->addItem(QString(), 0);
            for (const commercial::OpcaoLista& o : commercial::NaturezasEntradaRetorno(t))
                lkNatureza->addItem(o.texto, o.chave);
        });
    });
    if (const int empresa = commercial::EmpresaPadraoRetorno(tr); empresa > 0)
        lkEmpresa->setCurrentIndex(std::max(0, lkEmpresa->findData(empresa)));
    DateEdit1->setDate(shared::hoje());
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        direitoGerar_ = TfrmCadastroPadrao::EstadoBotao(QString::number(menu->grupousuario), objectName(),
                                                       QStringLiteral("btnConfirmar"));
    lkEmpresaChange();
    lkEmpresa->setFocus();
}

void TfrmNFRetorno::lkEmpresaChange()
{
    const bool preenchido = lkEmpresa->currentData().toInt() > 0 && !Edit2->text().trimmed().isEmpty()
                            && !Edit1->text().trimmed().isEmpty() && DateEdit1->date().isValid()
                            && lkNatureza->currentData().toInt() > 0;
    btnConfirmar->setEnabled(direitoGerar_ && preenchido);
}

int TfrmNFRetorno::btnConfirmarClick()
{
    commercial::PedidoRetornoRemessa p;
    p.idEmpresa = lkEmpresa->currentData().toInt();
    p.numero = Edit2->text();
    p.serie = Edit1->text();
    p.data = DateEdit1->date();
    p.idNatRetorno = lkNatureza->currentData().toInt();
    p.usuario = shared::logUser();
    const int id = commercial::GeraRetornoNossoPedido(p);
    platform::ui::showInfo(QStringLiteral("Documento de Retorno de Remessa gerado com sucesso"));
    return id;
}

namespace commercial::forms {

void installNFRetorno()
{
    shell::registerForm(QStringLiteral("TfrmNFRetorno"), [](QWidget* parent) -> QWidget* { return new TfrmNFRetorno(parent); });
}

}  // namespace commercial::forms
