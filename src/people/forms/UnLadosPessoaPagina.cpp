#include "people/forms/UnLadosPessoaPagina.h"

#include "data/UndmLookUp.h"
#include "people/UnLadosPessoa.h"
#include "people/UnPessoasCidade.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnCadastrosPessoasTabelas.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnFormularios.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace people::forms {

namespace {

int pessoaAtualLados(TfrmCadastroPessoas& tela)
{
    platform::db::DataSet* ds = tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr;
    if (!ds || !ds->active() || ds->isEmpty())
        return 0;
    return inteiro(*ds, "ID_PESSOA");
}

int valorPessoaLados(TfrmCadastroPessoas& tela, const char* campo)
{
    platform::db::DataSet* ds = tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr;
    if (!ds || !ds->active() || ds->isEmpty() || !ds->findFieldDef(QLatin1String(campo)))
        return 0;
    return inteiro(*ds, campo);
}

// A pending edit of the person is saved before another form takes over.
void salvaPessoaLados(TfrmCadastroPessoas& tela)
{
    platform::db::DataSet* ds = tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr;
    if (ds && editando(*ds))
        tela.salvaRegistro();
}

TfrmClassePrincipal* principalLados(TfrmCadastroPessoas& tela) { return dynamic_cast<TfrmClassePrincipal*>(tela.window()); }

QTableWidget* gradeLados(const QString& nome, const QStringList& titulos, QWidget* pai)
{
    auto* g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setMinimumHeight(140);
    return g;
}

// Enter on the city list adds the chosen city.
class EnterCidadeAtendida : public QObject {
public:
    EnterCidadeAtendida(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                acao_();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> acao_;
};

struct LadosPessoa {
    TfrmCadastroPessoas* tela = nullptr;
    QTableWidget* gradeCidades = nullptr;
    QComboBox* lkCidadeAtendida = nullptr;
    QTableWidget* gradeContas = nullptr;
    QPointer<QWidget> contas;
    QPointer<QWidget> tabela;

    void carregaCidades()
    {
        const int pessoa = pessoaAtualLados(*tela);
        const QList<CidadeAtendida> cidades = pessoa ? CidadesAtendidasPessoa(pessoa) : QList<CidadeAtendida>{};
        gradeCidades->setRowCount(int(cidades.size()));
        for (int i = 0; i < cidades.size(); ++i) {
            auto* nome = new QTableWidgetItem(cidades[i].nmCidade);
            nome->setData(Qt::UserRole, cidades[i].idCidade);
            gradeCidades->setItem(i, 0, nome);
            gradeCidades->setItem(i, 1, new QTableWidgetItem(cidades[i].sgEstado));
        }
    }
    void carregaListaCidades()
    {
        const QVariant atual = lkCidadeAtendida->currentData();
        lkCidadeAtendida->clear();
        lkCidadeAtendida->addItem(QString(), QVariant());
        if (dmLookUp && dmLookUp->possui(QStringLiteral("IBQ_Cidades"))) {
            auto& lista = dmLookUp->lista(QStringLiteral("IBQ_Cidades"));
            lista.close();
            lista.open();
            lista.fetchAll();
            const int id = lista.fieldIndex(QStringLiteral("ID_CIDADE"));
            const int nome = lista.fieldIndex(QStringLiteral("CIDADE_ESTADO"));
            for (int r = 0; r < lista.recordCount(); ++r)
                lkCidadeAtendida->addItem(lista.valueAt(r, nome).toString(), lista.valueAt(r, id));
        }
        lkCidadeAtendida->setCurrentIndex(std::max(0, lkCidadeAtendida->findData(atual)));
    }
    void incluiCidade()
    {
        const int pessoa = pessoaAtualLados(*tela);
        const int cidade = lkCidadeAtendida->currentData().toInt();
        // The database decides about a city listed twice.
        if (pessoa > 0 && cidade > 0)
            IncluiPessoaCidade(cidade, pessoa);
        carregaCidades();
    }
    void excluiCidade()
    {
        gradeCidades->setFocus();
        const int pessoa = pessoaAtualLados(*tela);
        const int linha = gradeCidades->currentRow();
        const int cidade = linha >= 0 ? gradeCidades->item(linha, 0)->data(Qt::UserRole).toInt() : 0;
        if (pessoa > 0 && cidade != 0)
            ExcluiPessoaCidade(cidade, pessoa);
        carregaCidades();
        carregaListaCidades();
        gradeCidades->setFocus();
    }

    void carregaContas()
    {
        const int pessoa = pessoaAtualLados(*tela);
        const QList<ContaContabilPessoa> lista = pessoa ? ContasContabeisDaPessoa(pessoa) : QList<ContaContabilPessoa>{};
        gradeContas->setRowCount(int(lista.size()));
        for (int i = 0; i < lista.size(); ++i) {
            auto* empresa = new QTableWidgetItem(lista[i].empresa);
            empresa->setData(Qt::UserRole, lista[i].idPessoaContabil);
            gradeContas->setItem(i, 0, empresa);
            gradeContas->setItem(i, 1, new QTableWidgetItem(lista[i].cliente));
            gradeContas->setItem(i, 2, new QTableWidgetItem(lista[i].fornecedor));
        }
    }
    int contaAtual() const
    {
        const int linha = gradeContas->currentRow();
        return linha >= 0 && gradeContas->item(linha, 0) ? gradeContas->item(linha, 0)->data(Qt::UserRole).toInt() : 0;
    }
    void abreConta(bool nova)
    {
        salvaPessoaLados(*tela);
        const int pessoa = pessoaAtualLados(*tela);
        const int conta = contaAtual();
        if (!nova && conta == 0)
            return;
        TfrmClassePrincipal* mw = principalLados(*tela);
        if (!mw || pessoa <= 0)
            return;
        const QString classe = QStringLiteral("TfrmCadastroContaContabilClienteFornecedor");
        if (!shell::formFactory(classe)) {
            shell::forms::AvisaRotinaIndisponivel();
            return;
        }
        mw->ProcuraRegistro = QStringLiteral("ID_PESSOA_CONTABIL,") + QString::number(nova ? 0 : conta);
        mw->mywhere = QStringLiteral(" and ID_PESSOA = ") + QString::number(pessoa);
        tela->iIdPessoas = pessoa;
        AbreFormulario(classe, contas, 1);
        if (nova && contas)
            if (auto* cadastro = dynamic_cast<TfrmCadastroPadrao*>(contas.data()))
                if (platform::db::DataSet* ds = cadastro->dsPadrao->dataSet(); ds && ds->active() && !editando(*ds))
                    ds->insert();
    }
    void excluiConta()
    {
        if (!platform::ui::askYesNo(QStringLiteral("Confirma a exclusão desta Conta Contábil?"), platform::ui::No))
            return;
        ExcluiContaContabilPessoa(pessoaAtualLados(*tela), contaAtual());
        carregaContas();
    }

    // The small registers: a new row, or the row of the person's value.
    void incluiTabela(const QString& classe)
    {
        AbreFormulario(classe, tabela, 1);
    }
    void consultaTabela(const QString& classe, const char* campo, const QString& chave)
    {
        AbreFormulario(classe, tabela, 2, chave, valorPessoaLados(*tela, campo));
    }
};

}  // namespace

void MontaLadosPessoa(TfrmCadastroPessoas& tela)
{
    auto lados = std::make_shared<LadosPessoa>();
    lados->tela = &tela;
    auto aoClicar = [&tela](QAbstractButton* b, std::function<void()> acao) { shell::forms::aoClicar(&tela, b, std::move(acao)); };

    if (auto* g = tela.grupo(QStringLiteral("(4E) Cidades Atendidas"))) {
        auto* form = static_cast<QFormLayout*>(g->conteudo->layout());
        auto* rotulo = new QLabel(QStringLiteral("Cidades Atendidas pela Pessoa"), g->conteudo);
        lados->gradeCidades = gradeLados(QStringLiteral("DBGrid2"), {QStringLiteral("Cidade"), QStringLiteral("UF")}, g->conteudo);
        lados->lkCidadeAtendida = new QComboBox(g->conteudo);
        lados->lkCidadeAtendida->setObjectName(QStringLiteral("lkCidadeAtendida"));
        lados->lkCidadeAtendida->setMinimumContentsLength(30);
        auto* incluir = shell::forms::botaoNomeado(QStringLiteral("BitBtn10"), QStringLiteral("&Incluir (3)"), g->conteudo);
        auto* excluir = shell::forms::botaoNomeado(QStringLiteral("BitBtn9"), QStringLiteral("&Excluir (3)"), g->conteudo);
        auto* linha = new QHBoxLayout;
        linha->addWidget(lados->lkCidadeAtendida, 1);
        linha->addWidget(incluir);
        linha->addWidget(excluir);
        const int antes = form->rowCount() - 1;  // above the group's "Alterar"
        form->insertRow(antes, rotulo);
        form->insertRow(antes + 1, lados->gradeCidades);
        form->insertRow(antes + 2, QStringLiteral("Cidade a ser incluída:"), linha);
        g->campos << lados->lkCidadeAtendida << incluir << excluir << lados->gradeCidades;
        aoClicar(incluir, [lados] { lados->incluiCidade(); });
        aoClicar(excluir, [lados] { lados->excluiCidade(); });
        lados->lkCidadeAtendida->installEventFilter(
            new EnterCidadeAtendida(lados->lkCidadeAtendida, [lados] { lados->incluiCidade(); }));
    }
    if (auto* g = tela.grupo(QStringLiteral("(4G) Contabilidade"))) {
        auto* form = static_cast<QFormLayout*>(g->conteudo->layout());
        auto* rotulo =
            new QLabel(QStringLiteral("Contas contábeis para identificação de cliente e de fornecedor"), g->conteudo);
        lados->gradeContas = gradeLados(QStringLiteral("DBGrid3"),
                                        {QStringLiteral("Nossa Zodurad"), QStringLiteral("Conta Contábil Cliente"),
                                         QStringLiteral("Conta Contábil Fornecedor")},
                                        g->conteudo);
        auto* incluir = shell::forms::botaoNomeado(QStringLiteral("btnIncluirCodigoContaContabil"), QStringLiteral("&Incluir (4)"),
                                                   g->conteudo);
        auto* alterar = shell::forms::botaoNomeado(QStringLiteral("btnAlterarCodigoContaContabil"), QStringLiteral("&Alterar (4)"),
                                                   g->conteudo);
        auto* excluir = shell::forms::botaoNomeado(QStringLiteral("btnExcluirCodigoContaContabil"), QStringLiteral("&Excluir (4)"),
                                                   g->conteudo);
        auto* linha = new QHBoxLayout;
        for (QPushButton* b : {incluir, alterar, excluir})
            linha->addWidget(b);
        linha->addStretch();
        const int antes = form->rowCount() - 1;
        form->insertRow(antes, rotulo);
        form->insertRow(antes + 1, lados->gradeContas);
        form->insertRow(antes + 2, linha);
        g->campos << incluir << alterar << excluir << lados->gradeContas;
        aoClicar(incluir, [lados] { lados->abreConta(true); });
        aoClicar(alterar, [lados] { lados->abreConta(false); });
        aoClicar(excluir, [lados] { lados->excluiConta(); });
        QObject::connect(lados->gradeContas, &QTableWidget::cellDoubleClicked, &tela, [lados, alterar] {
            // Only while the group is unlocked, as the button itself.
            if (alterar->isEnabled() && !alterar->testAttribute(Qt::WA_TransparentForMouseEvents))
                alterar->click();
        });
        setContasContabeisAlteradas([lados] { lados->carregaContas(); });
        QObject::connect(&tela, &QObject::destroyed, [] { setContasContabeisAlteradas({}); });
    }

    // The small registers behind the register's lists.
    if (auto* acoes = tela.findChild<QWidget*>(QStringLiteral("tsAcoes"))) {
        auto* caixa = new QGroupBox(QStringLiteral("Tabelas Auxiliares"), acoes);
        caixa->setObjectName(QStringLiteral("gbTabelasAuxiliares"));
        auto* grade = new QGridLayout(caixa);
        struct Botao {
            const char* nome;
            const char* texto;
            const char* classe;
            const char* campo;  // null: a new row
            const char* chave;
        };
        const Botao botoes[] = {
            {"BitBtn2", "Incluir uma nova opção de situação", "TfrmTabelaSituacao", nullptr, nullptr},
            {"btnIncluirRegiao", "Incluir uma nova Região", "TfrmRegiaoVenda", nullptr, nullptr},
            {"btnIncluirRegiao2", "Incluir uma nova Região 2", "TfrmRegiaoVenda", nullptr, nullptr},
            {"BitBtn4", "Incluir uma nova Atividade", "TfrmTabelaAtividades", nullptr, nullptr},
            {"BitBtn6", "Incluir um novo Grupo Financeiro", "TfrmCadastrogrupoempresa", nullptr, nullptr},
            {"btnConsultarRegiao", "Consultar Região", "TfrmRegiaoVenda", "ID_REGIAO_VENDA", "ID_REGIAO_VENDA"},
            {"btnConsultarRegiao2", "Consultar Região 2", "TfrmRegiaoVenda", "ID_REGIAO_VENDA2", "ID_REGIAO_VENDA"},
            {"btnConsultarPlanoPagto", "Consultar Plano de Pagamento", "TfrmCadastroPlanosPagamento", "ID_PLANO_PAGTO",
             "ID_PLANO_PAGTO"},
            {"btnConsultarFormaPagto", "Consultar Forma de Pagto", "TfrmCadastroFormasPagamento", "ID_TP_PAGTO", "ID_TP_PAGTO"},
            {"btnContaCobranca", "Consultar Conta p/ Cobrança", "TfrmCadastroContasCorrentes", "ID_CONTA", "ID_CONTA"},
        };
        int i = 0;
        for (const Botao& b : botoes) {
            auto* botao = shell::forms::botaoNomeado(QLatin1String(b.nome), QString::fromUtf8(b.texto), caixa);
            botao->setToolTip(QString::fromUtf8(b.texto));
            grade->addWidget(botao, i % 5, i / 5);
            ++i;
            const QString classe = QLatin1String(b.classe);
            if (!b.campo) {
                aoClicar(botao, [lados, classe] { lados->incluiTabela(classe); });
            } else {
                const char* campo = b.campo;
                const QString chave = QLatin1String(b.chave);
                aoClicar(botao, [lados, classe, campo, chave] { lados->consultaTabela(classe, campo, chave); });
            }
        }
        if (auto* layout = qobject_cast<QGridLayout*>(acoes->layout()))
            layout->addWidget(caixa, layout->rowCount(), 0, 1, std::max(1, layout->columnCount()));
        else if (acoes->layout())
            acoes->layout()->addWidget(caixa);
    }

    // Each person shows its own lists; the city list is fresh at each show.
    QObject::connect(tela.dsPadrao, &platform::db::DataSource::dataChanged, &tela, [lados](int coluna) {
        if (coluna >= 0)
            return;
        if (lados->gradeCidades)
            lados->carregaCidades();
        if (lados->gradeContas)
            lados->carregaContas();
    });
    if (lados->lkCidadeAtendida) {
        QObject::connect(tela.pc, &QTabWidget::currentChanged, lados->lkCidadeAtendida, [lados](int pagina) {
            if (pagina == 4)
                lados->carregaListaCidades();
        });
        // A city registered meanwhile is offered when the register comes back.
        tela.listaReabertaNaAtivacao(lados->lkCidadeAtendida, [lados] { lados->carregaListaCidades(); });
    }
}

}  // namespace people::forms
