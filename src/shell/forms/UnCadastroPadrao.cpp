#include "shell/forms/UnCadastroPadrao.h"

#include "shell/forms/Abas.h"

#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/Messages.h"
#include "shared/UnFuncoes.h"
#include "shared/UnNumeros.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ui = platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::DataSource;

// --- construction ---------------------------------------------------------------------------------

TfrmCadastroPadrao::TfrmCadastroPadrao(QWidget* parent) : TfrmFormPadrao(parent)
{
    setWindowTitle(QStringLiteral("Cadastro Padrão"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pc = new QTabWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    pc->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(pc);
    dsPadrao = new DataSource(this);
    dsPadrao->setObjectName(QStringLiteral("dsPadrao"));
    dsPadrao->OnStateChange = [this](DataSource&) { dsPadraoStateChange(); };
}

TfrmCadastroPadrao::~TfrmCadastroPadrao()
{
    // The dataset usually outlives the screen (a data module's query). The
    // descendant is already gone here: nothing bound to the data source
    // (editors, grids, their handlers in the descendant) may hear the
    // release, so it is cut off from them first.
    dsPadrao->OnStateChange = nullptr;
    QObject::disconnect(dsPadrao, nullptr, nullptr, nullptr);
    dsPadrao->setDataSet(nullptr);
}

DataSet* TfrmCadastroPadrao::dataSet() const { return dsPadrao->dataSet(); }

bool TfrmCadastroPadrao::EstadoBotao(const QString& grupo, const QString& formulario, const QString& componente)
{
    bool ok = false;
    const int id = grupo.trimmed().toInt(&ok);
    return ok && shell::GrupoTemDireito(id, formulario, componente);
}

// --- show ------------------------------------------------------------------------------------------

void TfrmCadastroPadrao::FormCreate()
{
    TfrmFormPadrao::FormCreate();
    w = it_iWidthTelaMorvane;
    h = it_iHeightTelaMorvane;
}

void TfrmCadastroPadrao::FormShow()
{
    TfrmClassePrincipal* mw = principal();
    if (NomeDataSet && !dsPadrao->dataSet())
        dsPadrao->setDataSet(NomeDataSet);
    PermissaoAcesso = mw && mw->VerificaPermissoes(objectName(), windowTitle());
    if (!PermissaoAcesso) {
        liberaRecusado();
        return;
    }

    const QString modo = mw->it_sConfiguracaoAberturaTela;
    if (modo == QLatin1String("INC") || modo == QLatin1String("FICHA")) {
        mw->sFichaTabela = QStringLiteral("F");
        LeCFG(0);
    } else if (modo == QLatin1String("ULT50")) {
        mw->sFichaTabela = QStringLiteral("T");
        LeCFG(1);
    }
    escondeAbas();

    if (AbrirDataSet == QLatin1String("N")) {
        if (!dynamic_cast<shell::AppliesOwnButtonRights*>(this))
            PcPermissaoAcesso();
        return;
    }
    try {
        abreDados(modo);
    } catch (const platform::SilentAbort&) {
        throw;
    } catch (...) {
        throw std::runtime_error(QStringLiteral("DataSet não pode ser aberto !").toStdString());
    }

    mw->bttFicha->setEnabled(true);
    PcPermissaoAcesso();
    if (modo == QLatin1String("ULT50"))
        ExibeTabela();
    else
        ExibeFicha();
    // A new record at once; the rights of the activation decide whether it stays.
    if (modo == QLatin1String("INC") && ProcuraRegistro.isEmpty()) {
        incluir = alterar = excluir = true;
        mw->dsAtual = dsPadrao;
        dataSet()->insert();
    }
    mw->it_sConfiguracaoAberturaTela = QStringLiteral("INC");
}

QString TfrmCadastroPadrao::condicaoProcura(const platform::db::DataSet& ds, const QString& pedido) const
{
    return shell::CondicaoProcuraRegistro(ds, pedido);
}

void TfrmCadastroPadrao::escondeAbas()
{
    // The toolbar switches between the two views.
    if (pc->count() <= 2) {
        pc->tabBar()->hide();
        return;
    }
    shell::defineAbaVisivel(pc, 0, false);
    shell::defineAbaVisivel(pc, 1, false);
}

void TfrmCadastroPadrao::abreDados(const QString& modo)
{
    DataSet* ds = dataSet();
    TfrmClassePrincipal* mw = principal();
    if (!ds)
        throw platform::db::DatabaseError(QStringLiteral("%1 sem dataset").arg(objectName()));

    if (SqlOriginal.isEmpty()) {
        SqlOriginal = ds->sqlText();
        passagem = 1;
    }
    if (passagem == 1) {
        if (modo == QLatin1String("ULT50"))
            PreparaUltimos50();
        // A request of the screen itself wins over the main window's.
        if (!ProcuraRegistro.isEmpty())
            mw->ProcuraRegistro = ProcuraRegistro;
        const QString pedido = mw->ProcuraRegistro;
        const QString condicao = pedido.isEmpty() ? QString() : condicaoProcura(*ds, pedido);
        const shell::SqlCadastro montado = shell::MontaSqlCadastro(ds->sqlText(), MostrarTodos == QLatin1String("S"), condicao);
        mywhere = montado.mywhere;
        myorderby = montado.myorderby;
        ds->setSql(montado.sql);
        if (!pedido.isEmpty()) {
            ProcuraRegistro = pedido;
            mw->ProcuraRegistro.clear();
        }
    }

    AlteraMascaraCampos();
    {
        ds->disableControls();
        struct Controles {
            DataSet* ds;
            ~Controles() { ds->enableControls(); }
        } controles{ds};
        if (!ds->active())
            ds->open();
    }
    passagem = 2;

    guardaOutrasFontes();
    // The grids only show: records are edited in the record view.
    for (QTableView* grade : findChildren<QTableView*>())
        if (qstrcmp(grade->metaObject()->className(), "QTableView") == 0) {
            grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
            grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        }
}

void TfrmCadastroPadrao::PreparaUltimos50()
{
    if (DataSet* ds = dataSet())
        ds->setSql(shell::SqlUltimos50(ds->sqlText()));
    MostrarTodos = QStringLiteral("S");
}

void TfrmCadastroPadrao::AlteraMascaraCampos()
{
    for (DataSource* fonte : findChildren<DataSource*>())
        AplicaMascarasDataSource(*fonte);
}

void TfrmCadastroPadrao::guardaOutrasFontes()
{
    MatrizNomeDataSet.clear();
    MatrizSqlDataSet.clear();
    for (DataSource* fonte : findChildren<DataSource*>()) {
        if (fonte == dsPadrao)
            continue;
        MatrizNomeDataSet << fonte->objectName();
        MatrizSqlDataSet << (fonte->dataSet() ? fonte->dataSet()->sqlText() : QString());
    }
}

void TfrmCadastroPadrao::restauraOutrasFontes()
{
    int i = -1;
    for (DataSource* fonte : findChildren<DataSource*>()) {
        if (fonte == dsPadrao)
            continue;
        ++i;
        DataSet* ds = fonte->dataSet();
        if (!ds || shell::TagComponente(fonte) != 0)
            continue;
        // By name; the position tells apart sources that have none.
        qsizetype k = (i < MatrizNomeDataSet.size() && MatrizNomeDataSet[i] == fonte->objectName())
                          ? i
                          : MatrizNomeDataSet.indexOf(fonte->objectName());
        if (k < 0 || k >= MatrizSqlDataSet.size())
            continue;
        // A statement left as designed keeps its dataset open for whoever shares it.
        if (ds->sqlText() != MatrizSqlDataSet[k])
            ds->setSql(MatrizSqlDataSet[k]);
    }
}

// --- views and window memory ------------------------------------------------------------------------

void TfrmCadastroPadrao::ExibeFicha()
{
    TfrmClassePrincipal* mw = principal();
    defineBorda(false);
    AtualizaConfiguracoesTela();
    shell::mostraPagina(pc, 0);
    if (!mw)
        return;
    mw->sFichaTabela = QStringLiteral("F");
    mw->bttSalvar->setEnabled(true);
    mw->bttSalvar->setVisible(true);
    mw->bttEditar->setVisible(false);
    mw->bttEditar->setEnabled(false);
}

QTableView* TfrmCadastroPadrao::montaTabela(const QString& titulo, std::function<void()> aoDuploClique,
                                            platform::ui::DataSetModel* modelo)
{
    auto* grade = new QTableView;
    grade->setObjectName(QStringLiteral("DBGrid1"));
    grade->setTabKeyNavigation(false);
    pc->addTab(grade, titulo);
    (modelo ? modelo : new platform::ui::DataSetModel(dsPadrao, this))->attach(grade);
    if (!aoDuploClique)
        aoDuploClique = [this] {
            if (TfrmClassePrincipal* mw = principal())
                mw->bttFichaClick();
        };
    connect(grade, &QTableView::doubleClicked, this, [acao = std::move(aoDuploClique)] { acao(); });
    return grade;
}

void TfrmCadastroPadrao::ExibeTabela()
{
    TfrmClassePrincipal* mw = principal();
    defineBorda(true);
    tag_ = -2;
    AtualizaConfiguracoesTela();
    if (pc->count() > 2)
        for (int i = 0; i < pc->count(); ++i)
            shell::defineAbaVisivel(pc, i, false);
    shell::mostraPagina(pc, 1);
    if (!mw)
        return;
    mw->sFichaTabela = QStringLiteral("T");
    mw->bttSalvar->setEnabled(false);
    mw->bttSalvar->setVisible(false);
    mw->bttEditar->setVisible(true);
    mw->bttEditar->setEnabled(true);
}

void TfrmCadastroPadrao::AtualizaConfiguracoesTela()
{
    if (tag_ >= 0) {
        LeCFG(tag_);
    } else if (tag_ == -1) {
        tag_ = 0;
        GravaCFG(0);
    } else if (tag_ == -2) {
        tag_ = 1;
        GravaCFG(1);
    }
}

void TfrmCadastroPadrao::GravaCFG(int pagina)
{
    if (pc->currentIndex() < 0 && pc->count() > 0)
        pc->setCurrentIndex(0);
    QSettings ini(arquivoIni(), QSettings::IniFormat);
    ini.beginGroup(objectName());
    ini.setValue(QStringLiteral("FichaTabela"), QString::number(pc->currentIndex()));
    ini.setValue(pagina == 1 ? QStringLiteral("Tabela") : QStringLiteral("Ficha"),
                 shell::EscreveMemoriaJanela(memoriaAtual(), pagina == 1));
}

void TfrmCadastroPadrao::LeCFG(int pagina)
{
    const QString caminho = arquivoIni();
    PreparaCFG();

    shell::mostraPagina(pc, pagina);
    // The record view has a fixed border; the grid can be resized.
    defineBorda(pagina == 1);

    QSettings ini(caminho, QSettings::IniFormat);
    const QString chave = objectName() + (pagina == 1 ? QStringLiteral("/Tabela") : QStringLiteral("/Ficha"));
    const auto memoria =
        shell::LeMemoriaJanela(ini.value(chave).toStringList().join(QLatin1Char(',')), pagina == 1);
    QWidget* j = janela();
    if (!memoria) {
        // An entry that does not read keeps the design.
        aplicaGeometria(j->pos(), tamanhoProjetado());
        return;
    }
    if (j->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        j->setWindowState(Qt::WindowNoState);
    if (pagina != 1) {
        aplicaGeometria(QPoint(memoria->left, memoria->top), tamanhoProjetado());
        return;
    }
    aplicaGeometria(QPoint(memoria->left, memoria->top), QSize(memoria->width, memoria->height));
    if (memoria->estado == 1)
        j->setWindowState(Qt::WindowMinimized);
    else if (memoria->estado == 2)
        j->setWindowState(Qt::WindowMaximized);
}

// --- activation and the toolbar ------------------------------------------------------------------------

void TfrmCadastroPadrao::FormActivate()
{
    if (!PermissaoAcesso)
        return;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    if (mw->codusuario == shell::kUsuarioSuporte)
        mw->IncluiObjetos(this);
    else
        mw->setControlPanelVisible(false);

    incluir = alterar = excluir = bGerarExcel = true;
    if (mw->grupousuario != shell::kGrupoTodosDireitos) {
        const QString grupo = QString::number(mw->grupousuario);
        incluir = EstadoBotao(grupo, objectName(), QStringLiteral("cpfIncluir"));
        alterar = EstadoBotao(grupo, objectName(), QStringLiteral("cpfAlterar"));
        excluir = EstadoBotao(grupo, objectName(), QStringLiteral("cpfExcluir"));
        bGerarExcel = EstadoBotao(grupo, objectName(), QStringLiteral("cpfExportaExcel"));
    }
    FormFechado = false;

    mw->dsAtual = dsPadrao;
    mw->mywhere = mywhere;
    mw->myorderby = myorderby;
    mw->PageControl = pc;

    const bool usaBarra = AbrirDataSet != QLatin1String("N");
    if (usaBarra) {
        for (QToolButton* b : {mw->bttAnterior, mw->bttAtualiza, mw->bttCancelar, mw->bttExcluir, mw->bttFechar, mw->bttFicha,
                               mw->bttExcel, mw->bttIncluir, mw->bttMostrarTodos, mw->bttOrdena, mw->bttPesquisa,
                               mw->bttPrimeiro, mw->bttSeguinte, mw->bttUltimo})
            b->show();
        mw->pnlAjudaBarraTarefa->show();
        if (mw->sFichaTabela == QLatin1String("F"))
            mw->bttSalvar->show();
    } else {
        mw->EscondeBotoesBarra();
    }

    dsPadraoStateChange();
    mw->TotalRegistros();

    if (pc->currentIndex() == 0) {
        mw->sFichaTabela = QStringLiteral("F");
        if (usaBarra) {
            mw->bttSalvar->setVisible(true);
            mw->bttEditar->setVisible(false);
        }
    } else if (pc->currentIndex() == 1) {
        mw->sFichaTabela = QStringLiteral("T");
        if (usaBarra) {
            mw->bttSalvar->setVisible(false);
            mw->bttEditar->setVisible(true);
            mw->bttEditar->setEnabled(true);
        }
    }
    mw->tb1->repaint();
    mw->pc_AtualizaLegendaQtdeRegistros(dsPadrao);
}

void TfrmCadastroPadrao::dsPadraoStateChange()
{
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    DataSet* ds = dataSet();
    const DataSetState estado = ds ? ds->state() : DataSetState::Inactive;
    const bool usaBarra = AbrirDataSet != QLatin1String("N");
    const bool consulta = ModoConsulta == QLatin1String("S");
    const bool vazio = !ds || !ds->active() || ds->recordCount() < 1;
    auto movimentos = [mw](bool enabled) {
        for (QToolButton* b : {mw->bttPrimeiro, mw->bttAnterior, mw->bttSeguinte, mw->bttUltimo})
            b->setEnabled(enabled);
    };

    if (usaBarra) {
        if (estado == DataSetState::Insert) {
            if (!consulta) {
                mw->bttIncluir->setEnabled(true);
                mw->bttSalvar->setEnabled(true);
                mw->bttCancelar->setEnabled(true);
                mw->bttExcluir->setEnabled(false);
            }
            movimentos(false);
        } else if (estado == DataSetState::Edit) {
            if (!consulta) {
                mw->bttIncluir->setEnabled(true);
                mw->bttSalvar->setEnabled(true);
                mw->bttExcluir->setEnabled(true);
                mw->bttCancelar->setEnabled(true);
            }
            movimentos(false);
        } else if (estado == DataSetState::Browse) {
            mw->bttSalvar->setEnabled(false);
            mw->bttCancelar->setEnabled(false);
            movimentos(true);
        }
        for (QToolButton* b : {mw->bttUltimo, mw->bttSeguinte, mw->bttPrimeiro, mw->bttAnterior, mw->bttExcel, mw->bttOrdena,
                               mw->bttExcluir})
            b->setEnabled(!vazio);
    }
    if (consulta)
        for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttExcluir, mw->bttCancelar})
            b->setEnabled(false);

    if (usaBarra) {
        // Whatever the state above did, Incluir and Excluir come back on; only
        // the screen's rights and its read-only mode keep them off.
        mw->bttIncluir->setEnabled(incluir && !consulta);
        mw->bttExcluir->setEnabled(excluir && !consulta);
        if (!bGerarExcel)
            mw->bttExcel->setEnabled(false);
        if (estado == DataSetState::Edit && !alterar && !mw->it_bPermiteEditarEnquantoTelaAberta) {
            ds->cancel();
            ui::messageBox(QStringLiteral("Usuário sem permissão para alterar !"), ui::Icon::Warning);
            throw platform::SilentAbort{};
        }
        if (estado == DataSetState::Insert && !incluir) {
            ds->cancel();
            ui::messageBox(QStringLiteral("Usuário sem permissão para Inserir !"), ui::Icon::Warning);
            throw platform::SilentAbort{};
        }
    }
    mw->bttAtualiza->setEnabled(estado != DataSetState::Edit && estado != DataSetState::Insert);
}

// --- close ----------------------------------------------------------------------------------------------

void TfrmCadastroPadrao::liberaRecusado() { liberaSemMostrar(); }

// The toolbar's Salvar, on this screen's record.
void TfrmCadastroPadrao::salva()
{
    TfrmClassePrincipal* mw = principal();
    mw->dsAtual = dsPadrao;
    mw->bttSalvarClick();
}

bool TfrmCadastroPadrao::FormClose()
{
    if (!PermissaoAcesso) {
        liberaRecusado();
        return false;
    }
    TfrmClassePrincipal* mw = principal();
    DataSet* ds = dataSet();
    const bool usaBarra = AbrirDataSet != QLatin1String("N");

    // A record being changed is saved, dropped, or keeps the screen open.
    if (mw && usaBarra && ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert)) {
        if (LeParametro(QStringLiteral("ST_CONFIRMA_SAIR")) == QLatin1String("S")) {
            salva();
        } else {
            switch (ui::messageBox(QStringLiteral("Salvar alterações ?"), ui::Icon::Question, ui::Yes | ui::No | ui::Cancel)) {
            case ui::Yes:
                salva();
                break;
            case ui::No:
                ds->cancel();
                break;
            default:
                return false;
            }
        }
    }

    GravaCFG(pc->currentIndex());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<shell::ClosesWithRegister*>(w))
            w->deleteLater();

    if (mw) {
        bool outraUsaBarra = false;
        for (QWidget* w : outrasTelas()) {
            auto* tela = dynamic_cast<shell::UsesRecordToolbar*>(w);
            if (tela && (tela->mantemBarraMesmoOculta() || (!w->isHidden() && w->objectName() != objectName())))
                outraUsaBarra = true;
        }
        if (!outraUsaBarra) {
            mw->EscondeBotoesBarra();
            mw->setControlPanelVisible(mw->MDIChildCount() < 2);
        }
        mw->setPainel(0, QString());
    }

    if (usaBarra) {
        if (ds)
            ds->close();
        if (mw)
            mw->ProcuraRegistro.clear();
        if (!FormFechado) {
            // Shared datasets go back to their designed statements.
            if (ds && !SqlOriginal.isEmpty())
                ds->setSql(SqlOriginal);
            restauraOutrasFontes();
            FormFechado = true;
        }
    }
    if (mw) {
        // The binding of a closed register acts on nothing.
        if (mw->dsAtual == dsPadrao)
            mw->dsAtual = nullptr;
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("INC");
        mw->pnlQtdeRegistros->clear();
    }
    AbrirDataSet.clear();
    setAttribute(Qt::WA_DeleteOnClose);
    if (mw)
        mw->PainelControle();
    return true;
}
