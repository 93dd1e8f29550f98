#include "shell/forms/UnCadastroUsuarios.h"
#include "shell/forms/BotoesTela.h"

#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shared/UnValorUnico.h"
#include "shell/UnDmAdministrador.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnDireitos.h"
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
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSetState;

namespace {

const QString kNenhum = QStringLiteral("<Nenhum>");

void corDeFundo(QWidget* w, bool editavel)
{
    w->setStyleSheet(editavel ? QStringLiteral("background-color: white") : QStringLiteral("background-color: silver"));
}

void preencheCombo(QComboBox* combo, const QString& sql, bool comNenhum)
{
    const QVariant atual = combo->currentData();
    combo->blockSignals(true);
    combo->clear();
    if (comNenhum)
        combo->addItem(kNenhum, 0);
    auto& c = shared::mainConnection();
    for (platform::db::Rows q = platform::db::open(c.IBTransaction, sql); !q.eof(); q.next())
        combo->addItem(q[1].asString(), q[0].asInteger());
    // The choice shown stays the record's: none stays none (or "<Nenhum>"),
    // never the first row of the list.
    const int achado = atual.isValid() ? combo->findData(atual) : -1;
    combo->setCurrentIndex(achado >= 0 ? achado : (comNenhum ? 0 : -1));
    combo->blockSignals(false);
}

}  // namespace

TfrmCadastroUsuarios::TfrmCadastroUsuarios(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroUsuarios"));
    setWindowTitle(QStringLiteral("Usuários"));
    resize(760, 560);
    shell::TDmAdministrador* dm = shell::DmAdministrador();
    NomeDataSet = &dm->IBQUsuarios;
    dsPadrao->setDataSet(NomeDataSet);
    auto* binder = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    auto* layout = new QVBoxLayout(ficha);
    auto* dados = new QFormLayout;
    layout->addLayout(dados);
    DBEdtCodigo = new QLineEdit(ficha);
    DBEdtCodigo->setObjectName(QStringLiteral("DBEdtCodigo"));
    binder->bind(DBEdtCodigo, QStringLiteral("ID_USUARIO"));
    // The code comes from the users' generator as the row is saved: shown,
    // never typed.
    binder->setReadOnly(DBEdtCodigo, true);
    corDeFundo(DBEdtCodigo, false);
    dados->addRow(QStringLiteral("Código Usuário"), DBEdtCodigo);

    lkUsuario = new QComboBox(ficha);
    lkUsuario->setObjectName(QStringLiteral("lkUsuario"));
    binder->bind(lkUsuario, QStringLiteral("ID_PESSOA"));
    DBEdit1 = new QLineEdit(ficha);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setReadOnly(true);
    DBEdit1->setVisible(false);
    binder->bind(DBEdit1, QStringLiteral("ID_PESSOA"));
    btnConsultarUsuario = new QPushButton(QStringLiteral("Consultar Usuário"), ficha);
    btnConsultarUsuario->setObjectName(QStringLiteral("btnConsultarUsuario"));
    BitBtn1 = new QPushButton(QStringLiteral("Incluir um novo Usuário"), ficha);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    ckFuncionario = new QCheckBox(ficha);
    ckFuncionario->setObjectName(QStringLiteral("ckFuncionario"));
    ckFuncionario->setEnabled(false);
    auto* linhaPessoa = new QHBoxLayout;
    linhaPessoa->addWidget(lkUsuario, 1);
    linhaPessoa->addWidget(ckFuncionario);
    linhaPessoa->addWidget(btnConsultarUsuario);
    linhaPessoa->addWidget(BitBtn1);
    lblFuncionario = new QLabel(ficha);
    dados->addRow(lblFuncionario, linhaPessoa);

    DBEdtNome = new QLineEdit(ficha);
    DBEdtNome->setObjectName(QStringLiteral("DBEdtNome"));
    DBEdtNome->setMaxLength(40);
    binder->bind(DBEdtNome, QStringLiteral("NM_USUARIO"));
    // The full name is the linked employee's, written by the save: shown as
    // soon as the employee is chosen, never typed.
    binder->setReadOnly(DBEdtNome, true);
    corDeFundo(DBEdtNome, false);
    dados->addRow(QStringLiteral("Nome Completo"), DBEdtNome);
    DBEdtLogin = new QLineEdit(ficha);
    DBEdtLogin->setObjectName(QStringLiteral("DBEdtLogin"));
    DBEdtLogin->setMaxLength(15);
    binder->bind(DBEdtLogin, QStringLiteral("NM_ACESSO"));
    dados->addRow(QStringLiteral("Nome para Login"), DBEdtLogin);

    lcbGrupo = new QComboBox(ficha);
    lcbGrupo->setObjectName(QStringLiteral("lcbGrupo"));
    binder->bind(lcbGrupo, QStringLiteral("ID_GR_USUARIO"));
    BtnRemetente = new QPushButton(QStringLiteral("+"), ficha);
    BtnRemetente->setObjectName(QStringLiteral("BtnRemetente"));
    BtnRemetente->setToolTip(QStringLiteral("Incluir um novo Grupo de Usuários"));
    auto* linhaGrupo = new QHBoxLayout;
    linhaGrupo->addWidget(lcbGrupo, 1);
    linhaGrupo->addWidget(BtnRemetente);
    dados->addRow(QStringLiteral("Grupo do Usuário"), linhaGrupo);

    edtSenha = new QLineEdit(ficha);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setMaxLength(64);
    edtConfirmacao = new QLineEdit(ficha);
    edtConfirmacao->setObjectName(QStringLiteral("edtConfirmacao"));
    edtConfirmacao->setEchoMode(QLineEdit::Password);
    edtConfirmacao->setMaxLength(64);
    btnAlterarSenha = new QPushButton(QStringLiteral("Alterar Senha"), ficha);
    btnAlterarSenha->setObjectName(QStringLiteral("btnAlterarSenha"));
    btnCancelarSenha = new QPushButton(QStringLiteral("Manter Senha Atual"), ficha);
    btnCancelarSenha->setObjectName(QStringLiteral("btnCancelarSenha"));
    auto* linhaSenha = new QHBoxLayout;
    linhaSenha->addWidget(edtSenha);
    linhaSenha->addWidget(new QLabel(QStringLiteral("Confirmação"), ficha));
    linhaSenha->addWidget(edtConfirmacao);
    linhaSenha->addWidget(btnAlterarSenha);
    linhaSenha->addWidget(btnCancelarSenha);
    dados->addRow(QStringLiteral("Senha para Login"), linhaSenha);

    // Departments and segments.
    auto* areas = new QGroupBox(QStringLiteral("Departamentos e Segmentos"), ficha);
    auto* gradeAreas = new QGridLayout(areas);
    const std::pair<const char*, const char16_t*> departamentos[] = {
        {"ST_OPERACIONAL", u"Estoque"},    {"ST_COMERCIAL", u"Vendas"},    {"ST_ADMINISTRATIVO", u"Administração"},
        {"ST_FINANCEIRO", u"Conta a Pagar"}, {"ST_COMPRA", u"Compras"},  {"ST_FATURAMENTO", u"Conta a Receber"},
        {"ST_OS", u"Produção"},            {"ST_RH", u"RH"}};
    int i = 0;
    for (const auto& [campo, rotulo] : departamentos) {
        auto* box = new QCheckBox(QString::fromUtf16(rotulo), areas);
        box->setObjectName(QStringLiteral("cb") + QLatin1String(campo));
        binder->bind(box, QLatin1String(campo));
        gradeAreas->addWidget(box, 0 + i / 4, i % 4);
        ++i;
    }
    for (int s = 0; s < 8; ++s) {
        const QString campo = QStringLiteral("CT_OUTROS_%1").arg(s + 2);
        auto* box = new QCheckBox(QStringLiteral("Segmento %1").arg(s + 1), areas);
        box->setObjectName(QStringLiteral("cb") + campo);
        binder->bind(box, campo);
        gradeAreas->addWidget(box, 2 + s / 4, s % 4);
        cbSegmentos << box;
    }
    // The departments and the product search stand beside the options.
    auto* colunas = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(areas);
    colunas->addLayout(esquerda);
    layout->addLayout(colunas);

    gbOpcoesGerais = new QGroupBox(QStringLiteral("Opções de uso geral"), ficha);
    auto* opcoes = new QVBoxLayout(gbOpcoesGerais);
    const std::pair<const char*, const char16_t*> gerais[] = {
        {"ST_CATEGORIA_LIBERADO", u"Permitir o acesso apenas aos motivos de movimentos financeiros da categoria \"Liberado\""},
        {"ST_AVISAR_PEND_DEPTO", u"Avisar quando houverem novas pendências do meu depto"},
        {"ST_PERMITIR_EDITAR_PRECO_OP_COM", u"Bloquear a alteração do preço dos produtos nas operações comerciais"},
        {"ST_PERMITIR_ACESSO_CUSTO_OP_COM", u"Bloquear o acesso ao custo dos produtos nas operações comerciais"},
        {"ST_PERMITIR_ACESSO_TAB_PRECO", u"Permitir o acesso às tabelas de preço de uso restrito"},
        {"ST_RESTRICAO_PRO_VENDA", u"Permitir acesso apenas aos produtos disponíveis para venda"},
        {"ST_RESTRICAO_PRO_SEG", u"Permitir acesso apenas aos produtos dos Segmentos que o usuário atua"}};
    for (const auto& [campo, rotulo] : gerais) {
        auto* box = new QCheckBox(QString::fromUtf16(rotulo), gbOpcoesGerais);
        box->setObjectName(QStringLiteral("cb") + QLatin1String(campo));
        binder->bind(box, QLatin1String(campo));
        opcoes->addWidget(box);
    }
    const auto vendedor = [&](QCheckBox*& box, const char* campo) {
        box = new QCheckBox(gbOpcoesGerais);
        box->setObjectName(QStringLiteral("cb") + QLatin1String(campo));
        binder->bind(box, QLatin1String(campo));
        opcoes->addWidget(box);
    };
    vendedor(cbRestricaoNF, "ST_RESTRICAO_NF");
    vendedor(cbRestricaoCli, "ST_RESTRICAO_CLI");
    vendedor(cbAlterarClienteVen, "ST_PERMITIR_ALTERAR_CLIENTE_VEN");
    colunas->addWidget(gbOpcoesGerais, 1);

    gbBuscaRapida = new QGroupBox(QStringLiteral("Busca Rápida de Produtos"), ficha);
    auto* busca = new QFormLayout(gbBuscaRapida);
    cbPreco1 = new QComboBox(gbBuscaRapida);
    cbPreco1->setObjectName(QStringLiteral("cbPreco1"));
    cbPreco2 = new QComboBox(gbBuscaRapida);
    cbPreco2->setObjectName(QStringLiteral("cbPreco2"));
    binder->bind(cbPreco1, QStringLiteral("CD_PRECO1"));
    binder->bind(cbPreco2, QStringLiteral("CD_PRECO2"));
    busca->addRow(QStringLiteral("Mostrar Preço 1"), cbPreco1);
    busca->addRow(QStringLiteral("Mostrar Preço 2"), cbPreco2);
    auto* restricaoPro = new QCheckBox(QStringLiteral("Sugerir acesso apenas aos produtos disponíveis para venda"), gbBuscaRapida);
    restricaoPro->setObjectName(QStringLiteral("cbST_RESTRICAO_PRO"));
    binder->bind(restricaoPro, QStringLiteral("ST_RESTRICAO_PRO"));
    busca->addRow(restricaoPro);
    esquerda->addWidget(gbBuscaRapida);
    esquerda->addStretch();
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    // The grid names the employee and the group, not their keys: the
    // employee second, the departments and then the segments (columns 12
    // to 19), as the captions set at show expect them.
    QStringList ordem = {QStringLiteral("ID_USUARIO"), QStringLiteral("lkUsuario"), QStringLiteral("NM_ACESSO")};
    for (const char* departamento : {"ST_OPERACIONAL", "ST_COMERCIAL", "ST_ADMINISTRATIVO", "ST_FINANCEIRO", "ST_COMPRA",
                                     "ST_FATURAMENTO", "ST_OS", "ST_RH"})
        ordem << QLatin1String(departamento);
    for (int s = 2; s <= 9; ++s)
        ordem << QStringLiteral("CT_OUTROS_%1").arg(s);
    ordem << QStringLiteral("DS_GRUPO_LUKP") << QStringLiteral("NM_USUARIO");
    platform::ui::keepColumnOrder(DBGrid1, ordem);

    // The typed password reaches the module only through this question.
    dm->senhaDigitada = [this] {
        return shell::SenhaDigitada{bAlterarSenha, edtSenha->text(), edtConfirmacao->text()};
    };
    // So does the employee mark, with who is asking: the module checks the
    // group itself.
    dm->marcaFuncionario = [this] {
        const TfrmMenuPrincipal* mw = frmMenuPrincipal();
        return shell::MarcaFuncionario{ckFuncionario->isEnabled() && ckFuncionario->isChecked(),
                                       mw ? mw->grupousuario : 0};
    };

    connect(btnAlterarSenha, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAlterarSenhaClick(); }); });
    connect(btnCancelarSenha, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnCancelarSenhaClick(); }); });
    connect(btnConsultarUsuario, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConsultarUsuarioClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [] {
        if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
            mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroPessoas"), "INC");
    });
    connect(BtnRemetente, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (editando())
                if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
                    mw->bttSalvarClick();
            if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
                mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroGrupoUsuarios"), "FICHA");
        });
    });
    connect(lkUsuario, &QComboBox::activated, this, [this] {
        shell::runGuarded([this] {
            lkUsuarioExit();
            AtualizaMarcaFuncionario();
        });
    });
    connect(DBEdit1, &QLineEdit::textChanged, this, [this] {
        btnConsultarUsuario->setEnabled(DBEdit1->text().toInt() != 0);
    });
    connect(pc, &QTabWidget::currentChanged, this, [this] {
        if (editando())
            if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
                mw->bttSalvarClick();
    });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { dsPadraoDataChange(); });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { dsPadraoDataChange(); });
}

TfrmCadastroUsuarios::~TfrmCadastroUsuarios()
{
    if (shell::TDmAdministrador* dm = shell::DmAdministrador()) {
        dm->senhaDigitada = nullptr;
        dm->marcaFuncionario = nullptr;
    }
}

bool TfrmCadastroUsuarios::administrador() const
{
    const TfrmMenuPrincipal* mw = frmMenuPrincipal();
    return mw && mw->grupousuario == shell::kGrupoTodosDireitos;
}

bool TfrmCadastroUsuarios::editando() const
{
    const auto estado = NomeDataSet ? NomeDataSet->state() : DataSetState::Inactive;
    return estado == DataSetState::Edit || estado == DataSetState::Insert;
}

void TfrmCadastroUsuarios::preencheListas()
{
    shell::TDmAdministrador* dm = shell::DmAdministrador();
    dm->IBQFuncionarios.close();
    dm->IBQFuncionarios.open();
    // The administrator may make any person an employee, so he chooses
    // among everyone; the others among the employees.
    preencheCombo(lkUsuario, administrador() ? shell::TDmAdministrador::kSqlPessoas : dm->IBQFuncionarios.sqlText(),
                  false);
    preencheCombo(lcbGrupo, shell::sqlListaGrupos(), false);
    // The price types come with the products; until their table exists the
    // user may only choose none.
    const QString tiposPreco = shell::sqlListaTiposPreco(shared::mainConnection().IBT_Gen);
    for (QComboBox* combo : {cbPreco1, cbPreco2})
        preencheCombo(combo, tiposPreco, true);
}

void TfrmCadastroUsuarios::FormShow()
{
    myorderby = shell::OrdemCadastroUsuarios();
    shell::TDmAdministrador* dm = shell::DmAdministrador();
    NomeDataSet = &dm->IBQUsuarios;
    if (!dm->IBQGrupos.active())
        dm->IBQGrupos.open();
    preencheListas();
    // Captions follow the category names of the firm, on the record page
    // and in the grid's titles alike.
    const QString funcionario = NomeCategoriaPessoa(QStringLiteral("FUNCIONARIO"));
    lblFuncionario->setText(funcionario + QStringLiteral(" Cadastrado (Obrigatório)"));
    dm->IBQUsuarios.fieldDef(QStringLiteral("lkUsuario")).displayLabel = lblFuncionario->text();
    ckFuncionario->setText(funcionario);
    for (int s = 0; s < cbSegmentos.size(); ++s) {
        const QString nome = NomeCategoriaPessoa(QStringLiteral("OUTROS %1").arg(s + 2));
        if (!nome.isEmpty()) {
            cbSegmentos[s]->setText(nome);
            dm->IBQUsuarios.fieldDef(QStringLiteral("CT_OUTROS_%1").arg(s + 2)).displayLabel = nome;
        }
    }
    const QString vendedor = NomeCategoriaPessoa(QStringLiteral("VENDEDOR"));
    cbRestricaoNF->setText(QStringLiteral("Permitir o acesso apenas às operações comerciais deste ") + vendedor);
    cbRestricaoCli->setText(QStringLiteral("Permitir o acesso apenas aos clientes deste ") + vendedor);
    cbAlterarClienteVen->setText(QStringLiteral("Permitir a alteração apenas dos clientes deste ") + vendedor);
    if (QAbstractItemModel* modelo = DBGrid1->model(); modelo && modelo->columnCount() > 0)
        emit modelo->headerDataChanged(Qt::Horizontal, 0, modelo->columnCount() - 1);
    TfrmCadastroPadrao::FormShow();
    pc->tabBar()->setVisible(true);

    gbOpcoesGerais->setVisible(true);
    gbBuscaRapida->setVisible(true);
    dsPadraoDataChange();
    // The keys go to the screen from the start (Esc closes it): the name
    // takes the focus when nothing of the screen has it.
    if (!isAncestorOf(QApplication::focusWidget()))
        DBEdtNome->setFocus();
}

void TfrmCadastroUsuarios::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    preencheListas();
}

void TfrmCadastroUsuarios::dsPadraoDataChange()
{
    if (!NomeDataSet || !NomeDataSet->active())
        return;
    const int id = NomeDataSet->eof() && NomeDataSet->bof() ? 0
                                                            : NomeDataSet->fieldByName(QStringLiteral("ID_USUARIO")).asInteger();
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    const bool embutido = id < 0;
    for (QWidget* w : std::initializer_list<QWidget*>{lkUsuario, DBEdtLogin, lcbGrupo}) {
        w->setEnabled(!embutido);
        corDeFundo(w, !embutido);
    }
    if (mw && mw->dsAtual == dsPadrao) {
        if (embutido) {
            mw->bttSalvar->setEnabled(id == -2);
            mw->bttCancelar->setEnabled(false);
        } else if (editando()) {
            mw->bttSalvar->setEnabled(true);
            mw->bttCancelar->setEnabled(true);
        }
        mw->bttExcluir->setEnabled(true);
    }
    btnConsultarUsuario->setEnabled(NomeDataSet->fieldByName(QStringLiteral("ID_PESSOA")).asInteger() != 0);
    AtualizaEdicaoSenha();
    AtualizaMarcaFuncionario();
}

void TfrmCadastroUsuarios::AtualizaMarcaFuncionario()
{
    const bool comRegistro = NomeDataSet && NomeDataSet->active() && !(NomeDataSet->eof() && NomeDataSet->bof());
    const int pessoa = comRegistro ? NomeDataSet->fieldByName(QStringLiteral("ID_PESSOA")).asInteger() : 0;
    // While the same person stays chosen in an edit, the tick given stays.
    if (editando() && pessoa == pessoaDaMarca_)
        return;
    pessoaDaMarca_ = editando() ? pessoa : -1;
    const bool funcionario = pessoa != 0
                             && shell::pessoaFuncionario(shared::mainConnection().IBTransaction, pessoa);
    // The administrator who links a person not yet an employee makes him
    // one on saving: the box comes ticked, for him to see and untick.
    const bool podeMarcar = administrador() && editando() && pessoa != 0 && !funcionario;
    const QSignalBlocker bloqueio(ckFuncionario);
    ckFuncionario->setChecked(funcionario || podeMarcar);
    ckFuncionario->setEnabled(podeMarcar);
}

void TfrmCadastroUsuarios::AtualizaEdicaoSenha()
{
    if (!editando())
        bAlterarSenha = false;
    const bool novo = NomeDataSet && NomeDataSet->state() == DataSetState::Insert;
    const int id = NomeDataSet && NomeDataSet->active() && !(NomeDataSet->eof() && NomeDataSet->bof())
                       ? NomeDataSet->fieldByName(QStringLiteral("ID_USUARIO")).asInteger()
                       : 0;
    bool escrever = false;
    if (id == -1 && !novo) {
        btnAlterarSenha->setEnabled(false);
        btnCancelarSenha->setEnabled(false);
    } else if (novo || bAlterarSenha) {
        btnAlterarSenha->setEnabled(false);
        shell::forms::habilitaPorDireito(btnCancelarSenha, bAlterarSenha);
        escrever = true;
    } else {
        shell::forms::habilitaPorDireito(btnAlterarSenha, true);
        btnCancelarSenha->setEnabled(false);
    }
    for (QLineEdit* e : {edtSenha, edtConfirmacao}) {
        e->setReadOnly(!escrever);
        corDeFundo(e, escrever);
        if (!escrever)
            e->clear();
    }
}

void TfrmCadastroUsuarios::btnAlterarSenhaClick()
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (editando() && mw)
        mw->bttSalvarClick();
    bAlterarSenha = true;
    if (NomeDataSet->state() == DataSetState::Browse)
        NomeDataSet->edit();
    AtualizaEdicaoSenha();
    edtSenha->setFocus();
}

void TfrmCadastroUsuarios::btnCancelarSenhaClick()
{
    bAlterarSenha = false;
    if (editando())
        NomeDataSet->cancel();
    AtualizaEdicaoSenha();
}

void TfrmCadastroUsuarios::lkUsuarioExit()
{
    if (!editando())
        return;
    // The name the save will write, shown at once.
    if (NomeDataSet->fieldByName(QStringLiteral("ID_PESSOA")).asInteger() != 0)
        NomeDataSet->setFieldValue(QStringLiteral("NM_USUARIO"), lkUsuario->currentText().left(40).trimmed());
}

void TfrmCadastroUsuarios::btnConsultarUsuarioClick()
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    if (editando())
        mw->bttSalvarClick();
    const int pessoa = NomeDataSet->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
    if (pessoa == 0)
        return;
    mw->ProcuraRegistro = QStringLiteral("id_pessoa,") + QString::number(pessoa);
    mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroPessoas"), "FICHA");
}
