#include "people/forms/UnInformacoesEmpresa.h"
#include "shared/UnDatas.h"

#include "data/UnDmDezeridi.h"
#include "people/UnInscricoesST.h"
#include "people/UnTabelasPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

template <typename F>
void protegidoEmpresa(F acao)
{
    try {
        acao();
    } catch (const platform::SilentAbort&) {
    }
}

QComboBox* combo(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    for (const QString& i : itens)
        c->addItem(i, i.left(i.indexOf(QLatin1String(" - "))));
    return c;
}

QLineEdit* edicao(QWidget* pai, const char* nome, int tamanho = 0, const char* padrao = nullptr)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    if (padrao)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(padrao)), e));
    return e;
}

// The suppliers, by short name, after "<Nenhum>".
void carregaFornecedores(QComboBox* c)
{
    c->clear();
    c->addItem(QStringLiteral("<Nenhum>"), 0);
    for (const people::ItemLista& i : people::ListaFornecedores(shared::mainConnection().IBT_Gen))
        c->addItem(i.texto, i.chave.toInt());
}

void escolhe(QComboBox* c, const std::optional<int>& v)
{
    c->setCurrentIndex(v ? c->findData(QString::number(*v)) : -1);
}

std::optional<int> escolhido(const QComboBox* c)
{
    if (c->currentIndex() < 0)
        return std::nullopt;
    return c->currentData().toString().toInt();
}

Decimal valor(const QLineEdit* e)
{
    return Decimal::parseBrazilian(e->text().trimmed()).value_or(Decimal());
}

// The version edits: up adds one; down subtracts one only above 1.
QHBoxLayout* versao(QWidget* pai, QLineEdit*& edit, const char* nome)
{
    edit = edicao(pai, nome);
    edit->setReadOnly(true);
    auto* cima = new QToolButton(pai);
    cima->setObjectName(QLatin1String(nome) + QStringLiteral("Up"));
    cima->setArrowType(Qt::UpArrow);
    auto* baixo = new QToolButton(pai);
    baixo->setObjectName(QLatin1String(nome) + QStringLiteral("Down"));
    baixo->setArrowType(Qt::DownArrow);
    QLineEdit* e = edit;
    QObject::connect(cima, &QToolButton::clicked, e, [e] { e->setText(QString::number(e->text().toInt() + 1)); });
    QObject::connect(baixo, &QToolButton::clicked, e, [e] {
        if (e->text().toInt() > 1)
            e->setText(QString::number(e->text().toInt() - 1));
    });
    auto* l = new QHBoxLayout;
    l->addWidget(edit);
    l->addWidget(cima);
    l->addWidget(baixo);
    return l;
}

}  // namespace

// --- EFD profile -----------------------------------------------------------------------

TfrmInformacoesPessoaSPEDFiscal::TfrmInformacoesPessoaSPEDFiscal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInformacoesPessoaSPEDFiscal"));
    setWindowTitle(QStringLiteral("Informações para EFD"));
    setAttribute(Qt::WA_DeleteOnClose);
    pc = new QTabWidget(this);

    auto* t1 = new QWidget;
    auto* f1 = new QFormLayout(t1);
    cbPerfil = new QComboBox(t1);
    cbPerfil->setObjectName(QStringLiteral("cbPerfil"));
    cbPerfil->addItem(QStringLiteral("Perfil A"), QStringLiteral("A"));
    cbPerfil->addItem(QStringLiteral("Perfi B"), QStringLiteral("B"));
    cbPerfil->addItem(QStringLiteral("Perfil C"), QStringLiteral("C"));
    cbAtividade = combo(t1, "cbAtividade",
                        {QStringLiteral("0 - Industrial ou equiparado a industrial"),
                         QStringLiteral("1 - Prestador de serviços"), QStringLiteral("2 - Atividade de comércio"),
                         QStringLiteral("3 - Atividade financeira"), QStringLiteral("4 - Atividade imobiliária"),
                         QStringLiteral("9 - Outros")});
    cbContabilista = new QComboBox(t1);
    cbContabilista->setObjectName(QStringLiteral("cbContabilista"));
    cbEscritorio = new QComboBox(t1);
    cbEscritorio->setObjectName(QStringLiteral("cbEscritorio"));
    carregaFornecedores(cbContabilista);
    carregaFornecedores(cbEscritorio);
    edtCodigoInventario = edicao(t1, "edtCodigoInventario", 20);
    chkBlocoK = new QCheckBox(QStringLiteral("Gerar Bloco K ( Controle da Produção e do Estoque )"), t1);
    chkBlocoK->setObjectName(QStringLiteral("chkBlocoK"));
    chkBlocoH = new QCheckBox(QStringLiteral("Gerar Bloco H ( Inventário ) juntamente com o Bloco K"), t1);
    chkBlocoH->setObjectName(QStringLiteral("chkBlocoH"));
    f1->addRow(QStringLiteral("Perfil de Apresentação do Arquivo Fiscal"), cbPerfil);
    f1->addRow(QStringLiteral("Tipo de atividade preponderante"), cbAtividade);
    f1->addRow(QStringLiteral("Contabilista"), cbContabilista);
    f1->addRow(QStringLiteral("Escritório Contábil"), cbEscritorio);
    f1->addRow(QStringLiteral("Código contábil para  produtos do inventário"), edtCodigoInventario);
    f1->addRow(QStringLiteral("Versão do Leiaute do SPED Fiscal"), versao(t1, edtVersaoFiscal, "edtVersaoFiscal"));
    f1->addRow(chkBlocoK);
    f1->addRow(chkBlocoH);
    pc->addTab(t1, QStringLiteral("1. SPED Fiscal"));

    auto* t2 = new QWidget;
    auto* f2 = new QFormLayout(t2);
    cbNatureza = combo(t2, "cbNatureza",
                       {QStringLiteral("00 - Pessoa jurídica em geral"), QStringLiteral("01 - Sociedade cooperativa"),
                        QStringLiteral("02 - Entidade sujeita ao PIS/Pasep exclusivamente com base na Folha de "
                                       "Salários")});
    cbIncidencia = combo(t2, "cbIncidencia",
                         {QStringLiteral("1 - Escrituração de operações com incidência exclusivamente no regime "
                                         "não-cumulativo"),
                          QStringLiteral("2 - Escrituração de operações com incidência exclusivamente no regime "
                                         "cumulativo"),
                          QStringLiteral("3 - Escrituração de operações com incidência nos regimes não-cumulativo e "
                                         "cumulativo")});
    cbApropriacao = combo(t2, "cbApropriacao",
                          {QStringLiteral("0 - Nenhum"), QStringLiteral("1 - Método de Apropriação Direta"),
                           QStringLiteral("2 - Método de Rateio Proporcional (Receita Bruta)")});
    f2->addRow(QStringLiteral("Versão do Leiaute do SPED Contribuições"),
               versao(t2, edtVersaoContribuicoes, "edtVersaoContribuicoes"));
    f2->addRow(QStringLiteral("Natureza da pessoa jurídica"), cbNatureza);
    f2->addRow(QStringLiteral("Incidência tributária no período"), cbIncidencia);
    f2->addRow(QStringLiteral("Método de apropriação de créditos comuns, no caso de incidência no regime não "
                              "cumulativo"),
               cbApropriacao);
    pc->addTab(t2, QStringLiteral("2. SPED Contribuições - A"));

    auto* t3 = new QWidget;
    auto* f3 = new QFormLayout(t3);
    cbTipoContribuicao = combo(t3, "cbTipoContribuicao",
                               {QStringLiteral("1 - Apuração da Contribuição Exclusivamente a Alíquota Básica"),
                                QStringLiteral("2 - Apuração da Contribuição a Alíquotas Específicas (Diferenciadas "
                                               "e/ou por Unidade de Medida de Produto)")});
    cbRegimeCumulativo = combo(t3, "cbRegimeCumulativo",
                               {QStringLiteral("1 - Regime de Caixa - Escrituração consolidada"),
                                QStringLiteral("2 - Regime de Competência - Escrituração consolidada"),
                                QStringLiteral("9 - Regime de Competência - Escrituração detalhada")});
    chkDataPlanoContas = new QCheckBox(t3);
    chkDataPlanoContas->setObjectName(QStringLiteral("chkDataPlanoContas"));
    edtDataPlanoContas = new QDateEdit(t3);
    edtDataPlanoContas->setObjectName(QStringLiteral("edtDataPlanoContas"));
    edtDataPlanoContas->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* data = new QHBoxLayout;
    data->addWidget(chkDataPlanoContas);
    data->addWidget(edtDataPlanoContas);
    f3->addRow(QStringLiteral("Tipo de contribuição apurada no período"), cbTipoContribuicao);
    f3->addRow(QStringLiteral("Critério de escrituração e apuração adotado"), cbRegimeCumulativo);
    f3->addRow(QStringLiteral("Data da Inclusão / Alteração do Plano de Contas Contábeis"), data);
    pc->addTab(t3, QStringLiteral("3. SPED Contribuições - B"));

    auto* t4 = new QWidget;
    auto* f4 = new QFormLayout(t4);
    mskCodigoReceitaContribuicaoPrevidenciaria =
        edicao(t4, "mskCodigoReceitaContribuicaoPrevidenciaria", 6, "[0-9]*");
    cbIncidenciaPrevidencia = combo(t4, "cbIncidenciaPrevidencia",
                                    {QStringLiteral("0 - Nenhum"),
                                     QStringLiteral("1 - Incide exclusivamente na Receita Bruta"),
                                     QStringLiteral("2 - Incide na Receita Bruta e nas Remunerações pagas")});
    edtReceitaTotal = edicao(t4, "edtReceitaTotal", 20, "[0-9.,]*");
    edtReceitaAtividade = edicao(t4, "edtReceitaAtividade", 20, "[0-9.,]*");
    edtReceitaDemais = edicao(t4, "edtReceitaDemais", 20, "[0-9.,]*");
    f4->addRow(QStringLiteral("Código da Receita da Contribuição Previdenciária"),
               mskCodigoReceitaContribuicaoPrevidenciaria);
    f4->addRow(new QLabel(QStringLiteral("( Código utilizado para identificar o débito na DCTF )"), t4));
    f4->addRow(QStringLiteral("Incidência tributária da Contribuição Previdenciária"), cbIncidenciaPrevidencia);
    f4->addRow(QStringLiteral("Valor da receita bruta total no período"), edtReceitaTotal);
    f4->addRow(QStringLiteral("Valor da receita bruta sujeitas à contribuição sobre a receita bruta"),
               edtReceitaAtividade);
    f4->addRow(QStringLiteral("Valor da receita bruta sujeitas à contribuição sobre a remuneração"), edtReceitaDemais);
    pc->addTab(t4, QStringLiteral("4. SPED Contribuição Previdenciária"));

    auto* t5 = new QWidget;
    auto* f5 = new QFormLayout(t5);
    edtCampoM200 = edicao(t5, "edtCampoM200", 4, "[0-9]*");
    edtReceitaPIS = edicao(t5, "edtReceitaPIS", 6);
    edtContribuicaoPIS = edicao(t5, "edtContribuicaoPIS", 2, "[0-9]*");
    edtContribuicaoPIS->setToolTip(QStringLiteral("Conforme tabela 4.3.5 da Receita Federal"));
    edtCampoM600 = edicao(t5, "edtCampoM600", 4, "[0-9]*");
    edtReceitaCOFINS = edicao(t5, "edtReceitaCOFINS", 6);
    edtContribuicaoCOFINS = edicao(t5, "edtContribuicaoCOFINS", 2, "[0-9]*");
    f5->addRow(new QLabel(QStringLiteral("PIS"), t5));
    f5->addRow(QStringLiteral("Número do Campo Registro M200"), edtCampoM200);
    f5->addRow(QStringLiteral("Código da Receita"), edtReceitaPIS);
    f5->addRow(QStringLiteral("Código da Contribuição Social"), edtContribuicaoPIS);
    f5->addRow(new QLabel(QStringLiteral("COFINS"), t5));
    f5->addRow(QStringLiteral("Número do Campo Registro M600"), edtCampoM600);
    f5->addRow(QStringLiteral("Código da Receita"), edtReceitaCOFINS);
    f5->addRow(QStringLiteral("Código da Contribuição Social"), edtContribuicaoCOFINS);
    pc->addTab(t5, QStringLiteral("5. EFD Contribuições"));

    // The person responsible before the state's Sintegra files is a field of
    // the company. Opened from the people register on the company, the two
    // edits are bound to the register's person and saved by its Salvar with
    // the rest of the person; opened from elsewhere (the fiscal books), they
    // show the company's own and this dialog's Salvar writes them.
    auto* t6 = new QWidget;
    auto* f6 = new QFormLayout(t6);
    dsPessoa_ = new platform::db::DataSource(this);
    binderPessoa_ = new platform::ui::FieldBinder(dsPessoa_, this);
    edtPessoaSintegra = edicao(t6, "edtPessoaSintegra", 28);
    edtFoneSintegra = edicao(t6, "edtFoneSintegra", 12);
    f6->addRow(QStringLiteral("Pessoa Responsável pelo Sintegra"), edtPessoaSintegra);
    f6->addRow(QStringLiteral("Fone da Pessoa Responsável"), edtFoneSintegra);
    pc->addTab(t6, QStringLiteral("6. Sintegra"));

    btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pc);
    layout->addLayout(botoes);
    connect(btnSalvar, &QPushButton::clicked, this, [this] {
        protegidoEmpresa([this] {
            GravaInformacoes(iidNossaEmpresa);
            close();
        });
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QWidget::close);
    CarregaInformacoes(0);
}

void TfrmInformacoesPessoaSPEDFiscal::closeEvent(QCloseEvent* event)
{
    // What was typed on "6. Sintegra" stays in the person's row for the
    // register's Salvar, however the dialog is closed.
    if (sintegraNoCadastro_)
        protegidoEmpresa([this] { binderPessoa_->commitAll(); });
    QDialog::closeEvent(event);
}

void TfrmInformacoesPessoaSPEDFiscal::ligaSintegra(int id)
{
    platform::db::DataSet* pessoas = DmDezeridi ? &DmDezeridi->IBQ_Pessoas : nullptr;
    const bool noCadastro = id > 0 && pessoas && pessoas->active() && pessoas->fieldValue(QStringLiteral("ID_PESSOA")).toInt() == id;
    if (noCadastro && !sintegraNoCadastro_) {
        dsPessoa_->setDataSet(pessoas);
        binderPessoa_->bind(edtPessoaSintegra, QStringLiteral("NM_PESSOA_SINTEGRA"));
        binderPessoa_->bind(edtFoneSintegra, QStringLiteral("DS_FONE_SINTEGRA"));
        sintegraNoCadastro_ = true;
    }
    if (!sintegraNoCadastro_ && id > 0) {
        const people::ResponsavelSintegra r = people::CarregaResponsavelSintegra(id);
        edtPessoaSintegra->setText(r.nome.trimmed());
        edtFoneSintegra->setText(r.fone.trimmed());
    }
}

void TfrmInformacoesPessoaSPEDFiscal::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyReleaseEvent(event);
}

void TfrmInformacoesPessoaSPEDFiscal::setEmpresa(int id)
{
    iidNossaEmpresa = id;
    CarregaInformacoes(id);
    ligaSintegra(id);
}

void TfrmInformacoesPessoaSPEDFiscal::CarregaInformacoes(int id)
{
    const people::PerfilEFD p = people::CarregaPerfilEFD(id);
    cbPerfil->setCurrentIndex(std::max(0, cbPerfil->findData(p.perfil)));
    cbAtividade->setCurrentIndex(std::max(0, cbAtividade->findData(QString::number(p.atividade))));
    cbContabilista->setCurrentIndex(std::max(0, cbContabilista->findData(p.idContabilista)));
    cbEscritorio->setCurrentIndex(std::max(0, cbEscritorio->findData(p.idEscritorio)));
    escolhe(cbNatureza, p.naturezaPJ ? std::optional<int>(*p.naturezaPJ) : std::nullopt);
    if (p.naturezaPJ)
        cbNatureza->setCurrentIndex(cbNatureza->findData(QStringLiteral("%1").arg(*p.naturezaPJ, 2, 10, QLatin1Char('0'))));
    escolhe(cbIncidencia, p.incidenciaTributaria);
    escolhe(cbApropriacao, p.apropriacaoCreditos);
    escolhe(cbTipoContribuicao, p.tipoContribuicao);
    escolhe(cbRegimeCumulativo, p.regimeCumulativo);
    escolhe(cbIncidenciaPrevidencia, p.incidenciaPrevidencia);
    mskCodigoReceitaContribuicaoPrevidenciaria->setText(p.codigoReceitaPrevidencia);
    edtCodigoInventario->setText(p.codigoContabilInventario);
    edtReceitaPIS->setText(p.receitaPIS);
    edtReceitaCOFINS->setText(p.receitaCOFINS);
    chkBlocoK->setChecked(p.blocoK);
    chkBlocoH->setChecked(p.blocoH);
    edtReceitaTotal->setText(p.receitaTotal.toBrazilian(2));
    edtReceitaAtividade->setText(p.receitaAtividade.toBrazilian(2));
    edtReceitaDemais->setText(p.receitaDemais.toBrazilian(2));
    auto numero = [](int v) { return v ? QString::number(v) : QString(); };
    edtCampoM200->setText(numero(p.campoM200));
    edtCampoM600->setText(numero(p.campoM600));
    edtContribuicaoPIS->setText(numero(p.contribuicaoSocialPIS));
    edtContribuicaoCOFINS->setText(numero(p.contribuicaoSocialCOFINS));
    const people::VersoesEFD v = people::CarregaVersoesEFD();
    edtVersaoFiscal->setText(QString::number(v.versaoFiscal));
    edtVersaoContribuicoes->setText(QString::number(v.versaoContribuicoes));
    chkDataPlanoContas->setChecked(v.alteracaoPlanoContas.isValid());
    edtDataPlanoContas->setDate(v.alteracaoPlanoContas.isValid() ? v.alteracaoPlanoContas : shared::hoje());
    pc->setCurrentIndex(0);
}

void TfrmInformacoesPessoaSPEDFiscal::GravaInformacoes(int id)
{
    people::PerfilEFD p;
    p.perfil = cbPerfil->currentIndex() < 0 ? QStringLiteral("A") : cbPerfil->currentData().toString();
    p.atividade = cbAtividade->currentIndex() < 0 ? 0 : cbAtividade->currentData().toString().toInt();
    p.idContabilista = cbContabilista->currentData().toInt();
    p.idEscritorio = cbEscritorio->currentData().toInt();
    p.naturezaPJ = escolhido(cbNatureza);
    p.incidenciaTributaria = escolhido(cbIncidencia);
    p.apropriacaoCreditos = escolhido(cbApropriacao);
    p.tipoContribuicao = escolhido(cbTipoContribuicao);
    p.regimeCumulativo = escolhido(cbRegimeCumulativo);
    p.incidenciaPrevidencia = escolhido(cbIncidenciaPrevidencia);
    p.codigoReceitaPrevidencia = mskCodigoReceitaContribuicaoPrevidenciaria->text();
    p.codigoContabilInventario = edtCodigoInventario->text();
    p.receitaPIS = edtReceitaPIS->text();
    p.receitaCOFINS = edtReceitaCOFINS->text();
    p.blocoK = chkBlocoK->isChecked();
    p.blocoH = chkBlocoH->isChecked();
    p.receitaTotal = valor(edtReceitaTotal);
    p.receitaAtividade = valor(edtReceitaAtividade);
    p.receitaDemais = valor(edtReceitaDemais);
    p.campoM200 = edtCampoM200->text().toInt();
    p.campoM600 = edtCampoM600->text().toInt();
    p.contribuicaoSocialPIS = edtContribuicaoPIS->text().toInt();
    p.contribuicaoSocialCOFINS = edtContribuicaoCOFINS->text().toInt();
    people::VersoesEFD v;
    v.versaoFiscal = edtVersaoFiscal->text().toInt();
    v.versaoContribuicoes = edtVersaoContribuicoes->text().toInt();
    if (chkDataPlanoContas->isChecked())
        v.alteracaoPlanoContas = edtDataPlanoContas->date();
    std::optional<people::ResponsavelSintegra> responsavel;
    if (!sintegraNoCadastro_)
        responsavel = people::ResponsavelSintegra{edtPessoaSintegra->text(), edtFoneSintegra->text()};
    people::GravaPerfilEFD(id, p, v, responsavel);
}

// --- substitute state registrations ---------------------------------------------------

TfrmCadastroInscricaoEstadualEmpresa::TfrmCadastroInscricaoEstadualEmpresa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCadastroInscricaoEstadualEmpresa"));
    setWindowTitle(QStringLiteral("Inscrições Estaduais / ST"));
    setAttribute(Qt::WA_DeleteOnClose);
    grid = new QTableWidget(0, 2, this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Estado"), QStringLiteral("Inscrição Estadual")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    cbEstado = new QComboBox(this);
    cbEstado->setObjectName(QStringLiteral("cbEstado"));
    cbEstado->addItem(QStringLiteral("<Todos>"), QString());
    for (const people::ItemLista& i : people::ListaEstados(shared::mainConnection().IBT_Gen))
        cbEstado->addItem(i.texto, i.chave.toString().trimmed());
    edtInscricao = edicao(this, "edtInscricao", 18);
    connect(edtInscricao, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper())
            edtInscricao->setText(t.toUpper());
    });
    btnIncluir = new QPushButton(QStringLiteral("Incluir"), this);
    btnIncluir->setObjectName(QStringLiteral("btnIncluir"));
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton* b : {btnIncluir, btnSalvar, btnExcluir})
        b->setEnabled(false);
    auto* titulo = new QLabel(QStringLiteral("Inscrições Estaduais do Substituto Tributário em outros estados"), this);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Estado"), cbEstado);
    campos->addRow(QStringLiteral("Inscrição Estadual"), edtInscricao);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnIncluir, btnSalvar, btnExcluir, btnFechar})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(grid);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    connect(btnIncluir, &QPushButton::clicked, this, [this] { protegidoEmpresa([this] { btnIncluirClick(); }); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { protegidoEmpresa([this] { btnSalvarClick(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { protegidoEmpresa([this] { btnExcluirClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(grid, &QTableWidget::currentCellChanged, this, [this] {
        if (!editando_)
            mostraLinha();
    });
    // Typing starts an edit of the row shown.
    connect(edtInscricao, &QLineEdit::textEdited, this, [this] { editando(true); });
    connect(cbEstado, &QComboBox::activated, this, [this] { editando(true); });
}

void TfrmCadastroInscricaoEstadualEmpresa::setEmpresa(int id)
{
    iidEmpresa = id;
    AbreInscricoes();
}

void TfrmCadastroInscricaoEstadualEmpresa::AbreInscricoes()
{
    const QList<people::InscricaoST> lista = people::ListaInscricoesST(iidEmpresa);
    grid->setRowCount(int(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        auto* estado = new QTableWidgetItem(lista[i].estado);
        estado->setData(Qt::UserRole, lista[i].id);
        grid->setItem(i, 0, estado);
        grid->setItem(i, 1, new QTableWidgetItem(lista[i].inscricao));
    }
    editando(false);
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0);
    mostraLinha();
}

void TfrmCadastroInscricaoEstadualEmpresa::mostraLinha()
{
    const int linha = grid->currentRow();
    idAtual_ = linha >= 0 && grid->item(linha, 0) ? grid->item(linha, 0)->data(Qt::UserRole).toInt() : 0;
    cbEstado->setCurrentIndex(linha >= 0 ? std::max(0, cbEstado->findData(grid->item(linha, 0)->text())) : 0);
    edtInscricao->setText(linha >= 0 ? grid->item(linha, 1)->text() : QString());
}

void TfrmCadastroInscricaoEstadualEmpresa::editando(bool sim)
{
    editando_ = sim;
    btnIncluir->setEnabled(!sim);
    btnSalvar->setEnabled(sim);
    btnExcluir->setEnabled(!sim && grid->rowCount() > 0);
}

void TfrmCadastroInscricaoEstadualEmpresa::btnIncluirClick()
{
    if (editando_)
        btnSalvarClick();
    idAtual_ = 0;
    cbEstado->setCurrentIndex(0);
    edtInscricao->clear();
    editando(true);
    cbEstado->setFocus();
}

void TfrmCadastroInscricaoEstadualEmpresa::btnSalvarClick()
{
    people::SalvaInscricaoST(iidEmpresa, {idAtual_, cbEstado->currentData().toString(), edtInscricao->text()});
    AbreInscricoes();
}

void TfrmCadastroInscricaoEstadualEmpresa::btnExcluirClick()
{
    if (grid->rowCount() == 0)
        return;
    if (people::ExcluiInscricaoST(idAtual_))
        AbreInscricoes();
}

namespace people::forms {

void installInformacoesEmpresa()
{
    shell::registerForm(QStringLiteral("TfrmInformacoesPessoaSPEDFiscal"),
                        [](QWidget* parent) -> QWidget* { return new TfrmInformacoesPessoaSPEDFiscal(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroInscricaoEstadualEmpresa"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroInscricaoEstadualEmpresa(parent); });
}

}  // namespace people::forms
