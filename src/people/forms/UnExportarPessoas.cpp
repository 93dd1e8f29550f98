#include "people/forms/UnExportarPessoas.h"

#include "people/UnExportarPessoas.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmExportarPessoas::TfrmExportarPessoas(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmExportarPessoas"));
    setWindowTitle(QStringLiteral("Exportar Pessoas"));
    AbrirDataSet = QStringLiteral("N");
    auto* coluna = new QVBoxLayout(this);

    auto* opcoes = new QGroupBox(QStringLiteral("Opções para Exportação"));
    auto* lo = new QGridLayout(opcoes);
    rbTodasPessoas = new QRadioButton(QStringLiteral("Todas as Pessoas                                ( Qtde: 000.000 )"));
    rbTodasPessoas->setObjectName(QStringLiteral("rbTodasPessoas"));
    rbTodasPessoas->setChecked(true);
    rbApenasSelecionados = new QRadioButton(QStringLiteral("Apenas as Pessoas Selecionadas        ( Qtde: 000.000 )"));
    rbApenasSelecionados->setObjectName(QStringLiteral("rbApenasSelecionados"));
    BitBtn1 = new QPushButton(QStringLiteral("Alterar Seleção de Pessoas"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    lo->addWidget(rbTodasPessoas, 0, 0);
    lo->addWidget(rbApenasSelecionados, 1, 0);
    lo->addWidget(BitBtn1, 1, 1);
    coluna->addWidget(opcoes);

    auto* modelo = new QFormLayout;
    cbModeloExportacao = new QComboBox;
    cbModeloExportacao->setObjectName(QStringLiteral("cbModeloExportacao"));
    cbModeloExportacao->addItems({QStringLiteral("Planilha padrão quorvel"), QStringLiteral("Planilha padrão Tralvena"),
                                  QStringLiteral("Marcação para quorvel Tralvena"), QStringLiteral("Planilha personalizada")});
    modelo->addRow(QStringLiteral("Modelo de Exportação"), cbModeloExportacao);
    coluna->addLayout(modelo);

    auto* informacoes = new QGroupBox(QStringLiteral("Informações Opcionais"));
    auto* li = new QGridLayout(informacoes);
    const std::pair<const char*, const char*> caixas[] = {
        {"ckcategoria", "Categorias da Pessoa"},      {"ckbInformcaoContato", "Informações para Contato"},
        {"ckbEndereco", "Endereços"},                 {"ckbDetalhesPessoa", "Detalhes da Pessoa"},
        {"ckbDadosAdicionais", "Dados Adicionais"},   {"ckbTributacao", "Tributação"},
        {"ckbSituacaoCredito", "Situação de Crédito"}, {"ckbComissao", "Comissão / Vendedor"},
        {"ckbComercio", "Comércio"},                  {"ckbServicos", "Serviços"},
        {"ckbFinanceiro", "Financeiro"},              {"ckbAvaliacaoPessoa", "Potencial de Venda"}};
    int i = 0;
    for (const auto& [nome, texto] : caixas) {
        auto* ck = new QCheckBox(QString::fromUtf8(texto));
        ck->setObjectName(QLatin1String(nome));
        li->addWidget(ck, i / 3, i % 3);
        informacoesOpcionais << ck;
        ++i;
    }
    coluna->addWidget(informacoes);

    auto* arquivo = new QFormLayout;
    MaskEdit1 = new QLineEdit(QStringLiteral("Pessoas selecionadas"));
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMaxLength(100);
    MaskEdit1->setMinimumWidth(MaskEdit1->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 24);
    arquivo->addRow(QStringLiteral("Nome do Arquivo:"), MaskEdit1);
    coluna->addLayout(arquivo);

    lblMensagem = new QLabel(QStringLiteral("Aguarde Processando..."));
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->hide();
    PrgBProgressao = new QProgressBar;
    PrgBProgressao->setObjectName(QStringLiteral("PrgBProgressao"));
    PrgBProgressao->hide();
    coluna->addWidget(lblMensagem);
    coluna->addWidget(PrgBProgressao);
    coluna->addStretch();

    auto* botoes = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("&Exportar Pessoas"));
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    coluna->addLayout(botoes);

    connect(cbModeloExportacao, &QComboBox::currentIndexChanged, this,
            [this](int indice) { HabilitaInformacoesOpcionais(indice == people::PlanilhaPersonalizada); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
                menu->AbreTelaRegistrada(QStringLiteral("TfrmSelecionarPessoas"));
        });
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { ExportaPessoas(); }); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmExportarPessoas::FormShow()
{
    TfrmFormPadrao::FormShow();
    HabilitaInformacoesOpcionais(false);
    if (PermissaoAcesso)
        shell::runGuarded([this] { AtualizaQtdes(); });
}

void TfrmExportarPessoas::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    shell::runGuarded([this] { AtualizaQtdes(); });
}

void TfrmExportarPessoas::HabilitaInformacoesOpcionais(bool habilita)
{
    for (QCheckBox* ck : std::as_const(informacoesOpcionais))
        ck->setEnabled(habilita);
}

void TfrmExportarPessoas::AtualizaQtdes()
{
    const people::QtdesExportacao q = people::ContaPessoasExportacao(shared::mainConnection().IBT_Gen);
    rbTodasPessoas->setText(people::LegendaQtde(rbTodasPessoas->text(), q.todas));
    rbApenasSelecionados->setText(people::LegendaQtde(rbApenasSelecionados->text(), q.selecionadas));
}

bool TfrmExportarPessoas::usuarioRH() const
{
    const TfrmClassePrincipal* mw = principal();
    return mw && mw->contextoLogin().DepartamentoRH == QLatin1String("S");
}

void TfrmExportarPessoas::ExportaPessoas()
{
    people::ParametrosExportacao p;
    p.nomeArquivo = MaskEdit1->text();
    p.conjunto.usuarioRH = usuarioRH();
    p.conjunto.apenasSelecionados = rbApenasSelecionados->isChecked();
    for (int g = 0; g < informacoesOpcionais.size() && g < people::QtdeGruposPersonalizada; ++g)
        p.grupos[size_t(g)] = informacoesOpcionais[g]->isChecked();
    p.progresso = [this](int feitos, int total) {
        if (feitos % 100 != 0 && feitos != total)
            return;
        PrgBProgressao->setMaximum(total);
        PrgBProgressao->setValue(feitos);
        PrgBProgressao->repaint();
    };
    lblMensagem->show();
    lblMensagem->repaint();
    PrgBProgressao->setValue(0);
    PrgBProgressao->show();
    struct Esconde {
        TfrmExportarPessoas* tela;
        ~Esconde()
        {
            tela->lblMensagem->hide();
            tela->PrgBProgressao->hide();
        }
    } esconde{this};
    people::ExportaPessoas(shared::mainConnection().IBT_Gen, cbModeloExportacao->currentIndex(), p);
}
