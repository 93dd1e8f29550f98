#include "commercial/forms/UnImportarExportarProdutoOperacaoComercial.h"

#include "commercial/UnListaProdutosOperacao.h"
#include "commercial/UnSituacoesOperacao.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shared/UnWeb.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

TfrmImportarExportarProdutoOperacaoComercial::TfrmImportarExportarProdutoOperacaoComercial(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportarExportarProdutoOperacaoComercial"));
    setWindowTitle(QStringLiteral("Importar / Exportar Produtos"));
    setMinimumWidth(620);

    rgAcao = new QGroupBox(QStringLiteral("Ações"));
    rgAcao->setObjectName(QStringLiteral("rgAcao"));
    auto* va = new QVBoxLayout(rgAcao);
    grupoAcoes_ = new QButtonGroup(this);
    const char* textos[] = {"&Salvar Lista de Produtos", "&Capturar Lista de Produtos", "&Abrir Lista de Produtos"};
    for (int i = 0; i < 3; ++i) {
        acoes[size_t(i)] = new QRadioButton(QString::fromUtf8(textos[i]));
        acoes[size_t(i)]->setObjectName(QStringLiteral("rbAcao%1").arg(i));
        grupoAcoes_->addButton(acoes[size_t(i)], i);
        va->addWidget(acoes[size_t(i)]);
    }
    acoes[0]->setChecked(true);

    rgIdentificacaoProduto = new QGroupBox(QStringLiteral("Identificação do Produto"));
    rgIdentificacaoProduto->setObjectName(QStringLiteral("rgIdentificacaoProduto"));
    auto* vi = new QVBoxLayout(rgIdentificacaoProduto);
    rbCodigoInterno = new QRadioButton(QStringLiteral("Código &Interno"));
    rbCodigoInterno->setObjectName(QStringLiteral("rbCodigoInterno"));
    rbCodigoFabricante = new QRadioButton(QStringLiteral("Código Fa&bricante"));
    rbCodigoFabricante->setObjectName(QStringLiteral("rbCodigoFabricante"));
    rbCodigoInterno->setChecked(true);
    vi->addWidget(rbCodigoInterno);
    vi->addWidget(rbCodigoFabricante);

    auto* opcoes = new QGroupBox(QStringLiteral("Opções"));
    auto* vo = new QVBoxLayout(opcoes);
    ckbSalvarPrecoProduto = new QCheckBox(QStringLiteral("&Não salvar o preço dos produtos"));
    ckbSalvarPrecoProduto->setObjectName(QStringLiteral("ckbSalvarPrecoProduto"));
    ckbDetalhesICMS = new QCheckBox(QStringLiteral("Incluir &detalhes do ICMS"));
    ckbDetalhesICMS->setObjectName(QStringLiteral("ckbDetalhesICMS"));
    vo->addWidget(ckbSalvarPrecoProduto);
    vo->addWidget(ckbDetalhesICMS);

    lblArquivo = new QLabel(QStringLiteral("Selecione o Arquivo"));
    feArquivo = new QLineEdit;
    feArquivo->setObjectName(QStringLiteral("feArquivo"));
    lblArquivo->setBuddy(feArquivo);
    btnProcurarArquivo = new QToolButton;
    btnProcurarArquivo->setObjectName(QStringLiteral("btnProcurarArquivo"));
    btnProcurarArquivo->setText(QStringLiteral("..."));
    lblNomeArquivo = new QLabel(QStringLiteral("Nome do Arquivo"));
    mskNomeArquivo = new QLineEdit;
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    lblNomeArquivo->setBuddy(mskNomeArquivo);

    BitBtn2 = new QPushButton(QStringLiteral("&Executar"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(rgAcao);
    auto* direita = new QVBoxLayout;
    direita->addWidget(rgIdentificacaoProduto);
    direita->addWidget(opcoes);
    topo->addLayout(direita);
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(feArquivo, 1);
    arquivo->addWidget(btnProcurarArquivo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addWidget(lblArquivo);
    v->addLayout(arquivo);
    v->addWidget(lblNomeArquivo);
    v->addWidget(mskNomeArquivo);
    v->addLayout(botoes);

    connect(grupoAcoes_, &QButtonGroup::idClicked, this, [this] { rgAcaoClick(); });
    connect(btnProcurarArquivo, &QToolButton::clicked, this, [this] { procuraArquivo(); });
    shell::forms::aoClicar(this, BitBtn2, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    rgAcaoClick();
}

int TfrmImportarExportarProdutoOperacaoComercial::acao() const { return grupoAcoes_->checkedId() < 0 ? 0 : grupoAcoes_->checkedId(); }

void TfrmImportarExportarProdutoOperacaoComercial::setAcao(int a)
{
    if (a >= 0 && a < 3)
        acoes[size_t(a)]->setChecked(true);
    rgAcaoClick();
}

void TfrmImportarExportarProdutoOperacaoComercial::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    rgAcaoClick();
    acoes[size_t(acao())]->setFocus();
}

void TfrmImportarExportarProdutoOperacaoComercial::rgAcaoClick()
{
    const bool salvar = acao() == 0;
    lblArquivo->setVisible(!salvar);
    feArquivo->setVisible(!salvar);
    btnProcurarArquivo->setVisible(!salvar);
    lblNomeArquivo->setVisible(salvar);
    mskNomeArquivo->setVisible(salvar);
    if (salvar)
        mskNomeArquivo->setText(sNomeArquivo);
    else
        mskNomeArquivo->clear();
}

void TfrmImportarExportarProdutoOperacaoComercial::procuraArquivo()
{
    QFileDialog d(this, QStringLiteral("Arquivo XLS"), QFileInfo(feArquivo->text()).absolutePath(),
                  QStringLiteral("Arquivos do Excel (*.xlsx *.xls)"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(QStringLiteral("xls"));
    if (platform::ui::execDialog(d) == QDialog::Accepted && !d.selectedFiles().isEmpty())
        feArquivo->setText(d.selectedFiles().first());
}

int TfrmImportarExportarProdutoOperacaoComercial::usuario() const
{
    const TfrmMenuPrincipal* mw = frmMenuPrincipal();
    return mw ? mw->codusuario : 0;
}

void TfrmImportarExportarProdutoOperacaoComercial::BitBtn2Click()
{
    commercial::OpcoesListaProdutos o;
    o.codigoFabricante = rbCodigoFabricante->isChecked();
    o.semPreco = ckbSalvarPrecoProduto->isChecked();
    o.detalhesICMS = ckbDetalhesICMS->isChecked();
    switch (acao()) {
    case 0: {
        const QString caminho = commercial::PreparaArquivoListaProdutos(mskNomeArquivo->text());
        mskNomeArquivo->setText(QFileInfo(caminho).completeBaseName());
        commercial::SalvaListaProdutos(iidNfComercio, caminho, o);
        commercial::GravaLog(17, iidNfComercio, usuario());
        shared::openDesktopUrl(QUrl::fromLocalFile(caminho));
        accept();
        break;
    }
    case 1: {
        const commercial::ResultadoCaptura r = commercial::CapturaListaProdutos(iidNfComercio, feArquivo->text(), o, usuario());
        platform::ui::showWarning(commercial::MensagemCaptura(r));
        if (!r.primeiraLinhaVazia)
            accept();
        break;
    }
    default: {
        const QString arquivo = feArquivo->text();
        if (arquivo.trimmed().isEmpty() || !QFileInfo(arquivo).isFile()) {
            platform::ui::showWarning(QStringLiteral("Não foi possivel encontrar o arquivo ") + arquivo);
            return;
        }
        shared::openDesktopUrl(QUrl::fromLocalFile(arquivo));
        accept();
        break;
    }
    }
}

namespace commercial::forms {

void installImportarExportarProdutoOperacaoComercial()
{
    shell::registerForm(QStringLiteral("TfrmImportarExportarProdutoOperacaoComercial"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportarExportarProdutoOperacaoComercial(parent); });
}

}  // namespace commercial::forms
