#include "shell/forms/UnSplash.h"
#include "shared/UnDatas.h"

#include "shared/UnMsg.h"
#include "shared/UnTutorial.h"

#include "platform/core/Paths.h"
#include "platform/db/Migrations.h"
#include "platform/ui/Messages.h"
#include "shell/UnAtualizacao.h"
#include "shell/UnConfiguracaoBanco.h"
#include "shell/UnLogin.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/UnLocalIni.h"
#include "shell/UnSenha.h"
#include "shared/UnLogAcesso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace ui = platform::ui;
using platform::db::DatabaseError;

namespace {

const QString kAplicativo = QStringLiteral("Quorvel Zodurad");
constexpr int kAlturaNormal = 440;
constexpr int kAlturaNovaSenha = 500;

QLabel* rotuloNegrito(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QLineEdit* campoSenha(const QString& objectName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // shows "*"
    return edit;
}

QPushButton* botao(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    b->setEnabled(false);
    return b;
}

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace


TfrmSplash::TfrmSplash(QWidget* parent)
    : QDialog(parent), IBTransaction1(&IBD_Teste), IBQ_EXISTE_USUARIO(&IBD_Teste),
      programIni_(ArquivoIniPrograma()), programFolder_(platform::programFolder()),
      today_(shared::hoje())
{
    setObjectName(QStringLiteral("frmSplash"));
    // The program's name: the window is where the user logs in, no notice.
    setWindowTitle(shell::kNomePrograma);
    // No border icons: the splash is left through Sair or Esc only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    IBD_Teste.setDefaultTransaction(&IBTransaction1);

    // Every user with the group's name; the password hashes stay out of it,
    // only whether one is set.
    IBQ_EXISTE_USUARIO.setSql(shell::login::sqlUsuarios());

    auto* layout = new QVBoxLayout(this);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setToolTip(QStringLiteral("TUTORIAL - Abertura e Encerramento do Sistema Quorvel Zodurad"));
    Image2->setCursor(Qt::PointingHandCursor);
    layout->addWidget(Image2);
    Image2->setPixmap(shell::ImagemAbertura(QString()));
    layout->addStretch();

    auto* grid = new QGridLayout;
    lblUsuario = rotuloNegrito(QStringLiteral("Usuário:"), this);
    lblSenha = rotuloNegrito(QStringLiteral("Senha:"), this);
    meUsuario = new QLineEdit(this);
    meUsuario->setObjectName(QStringLiteral("meUsuario"));
    meSenha = campoSenha(QStringLiteral("meSenha"), this);
    grid->addWidget(lblUsuario, 0, 0);
    grid->addWidget(meUsuario, 0, 1);
    grid->addWidget(lblSenha, 1, 0);
    grid->addWidget(meSenha, 1, 1);
    for (QWidget* w : {static_cast<QWidget*>(lblUsuario), static_cast<QWidget*>(lblSenha), static_cast<QWidget*>(meUsuario),
                       static_cast<QWidget*>(meSenha)})
        w->hide();
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    bttEntrar = botao(QStringLiteral("bttEntrar"), QStringLiteral("Entrar"), this);
    btnAlterarSenha = botao(QStringLiteral("btnAlterarSenha"), QStringLiteral("Alterar Senha"), this);
    btnCancelar = botao(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), this);
    bttSair = botao(QStringLiteral("bttSair"), QStringLiteral("Sair"), this);
    btnCancelar->hide();
    buttons->addWidget(bttEntrar);
    buttons->addWidget(btnAlterarSenha);
    buttons->addWidget(btnCancelar);  // takes Alterar Senha's place while it is hidden
    buttons->addWidget(bttSair);
    layout->addLayout(buttons);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    layout->addWidget(Bevel1);
    auto* nova = new QGridLayout;
    lblNovaSenha = rotuloNegrito(QStringLiteral("Nova Senha:"), this);
    lblConfirmaSenha = rotuloNegrito(QStringLiteral("Repetir Senha:"), this);
    mskNovaSenha = campoSenha(QStringLiteral("mskNovaSenha"), this);
    mskConfirmaSenha = campoSenha(QStringLiteral("mskConfirmaSenha"), this);
    nova->addWidget(lblNovaSenha, 0, 0);
    nova->addWidget(mskNovaSenha, 0, 1);
    nova->addWidget(lblConfirmaSenha, 1, 0);
    nova->addWidget(mskConfirmaSenha, 1, 1);
    layout->addLayout(nova);
    mostraCamposNovaSenha(false);

    lblVersao = new QLabel(this);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    layout->addWidget(lblVersao);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(StatusBar1);

    connect(bttEntrar, &QPushButton::clicked, this, &TfrmSplash::bttEntrarClick);
    connect(btnAlterarSenha, &QPushButton::clicked, this, &TfrmSplash::btnAlterarSenhaClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmSplash::btnCancelarClick);
    connect(bttSair, &QPushButton::clicked, this, &TfrmSplash::bttSairClick);
    connect(mskConfirmaSenha, &QLineEdit::editingFinished, this, &TfrmSplash::mskConfirmaSenhaExit);

    // The form previews the keys of every control.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(480, kAlturaNormal);
}

shell::LoginContext TfrmSplash::contextoLogin() const
{
    shell::LoginContext c;
    c.arquivoIniServidor = localarquivoiniteste;
    c.codusuario = codusuario;
    c.grupousuario = grupousuario;
    c.loginusuario = loginusuario;
    c.Nm_usuario = Nm_usuario;
    c.Nm_GrupoUsusario = Nm_GrupoUsusario;
    c.DepartamentoRH = DepartamentoRH;
    c.RestricaoOperacaoComercial2 = RestricaoOperacaoComercial2;
    c.RestricaoCadPessoa = RestricaoCadPessoa;
    c.RestricaoFinanceiro = RestricaoFinanceiro;
    c.rest_financeiro = rest_financeiro;
    c.rest_faturamento = rest_faturamento;
    c.idLogLogin = it_iidLogLoginSplash;
    return c;
}

TfrmSplash::~TfrmSplash() = default;

void TfrmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Let the splash paint before the start-up work.
    QTimer::singleShot(0, this, &TfrmSplash::FormShow);
}

void TfrmSplash::keyPressEvent(QKeyEvent* event)
{
    if (trataTecla(event))
        return;
    QDialog::keyPressEvent(event);
}

bool TfrmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && trataTecla(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image2Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSplash::Image2Click()
{
    AbreTutorialFormulario(QStringLiteral("frmSplash"), 1);
}

// Enter in any control runs Entrar, Esc runs Sair, Alt+F4 does nothing.
bool TfrmSplash::trataTecla(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bttEntrarClick();
        return true;
    case Qt::Key_Escape:
        bttSairClick();
        return true;
    case Qt::Key_F4:
        return (event->modifiers() & Qt::AltModifier) != 0;
    default:
        return false;
    }
}

void TfrmSplash::closeEvent(QCloseEvent* event)
{
    // Only the splash's own steps close it (login, Sair, a failed start-up).
    if (terminar_ || bAutorizado)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TfrmSplash::mostraStatus(const QString& text)
{
    StatusBar1->showMessage(text);
    QApplication::processEvents();
}

void TfrmSplash::solicitaTermino()
{
    terminar_ = true;
    bAutorizado = false;
    if (isVisible())
        reject();
}

void TfrmSplash::FormShow()
{
    lblVersao->setText(QStringLiteral("Atualização: ") + RetornaDataArquivo(QCoreApplication::applicationFilePath()).chopped(3));
    QApplication::processEvents();
    AlterarSenha = false;
    iTentativa = 0;
    erroconexao = 0;

    ProcuraLocalIniServidor();
    QApplication::processEvents();
    ConectaBanco();
    QApplication::processEvents();
    // Before anyone logs in, an outdated copy of the program is replaced.
    if (erroconexao != 10 && !terminar_ && ExecutaAtualizacaoAutomatica(IBD_Teste)) {
        erroconexao = 10;
        solicitaTermino();
        return;
    }

    mostraStatus(QStringLiteral("Identificação do Usuário para Entrar no Sistema"));
    if (erroconexao == 10 || terminar_)
        return;

    try {
        MostraUsuarios();
    } catch (const DatabaseError& e) {
        ui::showError(e.message());
        bttSair->setEnabled(true);
        bttSair->setFocus();
    }

    // Screen pictures left behind by the error screen.
    const QDir here(QDir::currentPath());
    for (const QString& f : here.entryList({QStringLiteral("*quorvelempresa*.jpg*")}, QDir::Files))
        QFile::remove(here.filePath(f));
}

void TfrmSplash::ProcuraLocalIniServidor()
{
    // A program ini that keeps a password (the support, mailbox or upload
    // accounts') should be readable by its owner only.
    if (const QString aviso = platform::privateFileWarning(programIni_); !aviso.isEmpty())
        ui::showWarning(aviso);

    const int dias = DiasBackupDesatualizado(platform::joinPath(programFolder_, QStringLiteral("IBUtil.INI")), today_);
    if (dias >= 0)
        ui::messageBox(QStringLiteral("ATENÇÃO: O Backup da Base de dados não está atualizado há ") + QString::number(dias)
                       + QStringLiteral(" dias"));

    localiniservidor = LeNomeArquivoIniServidor(programIni_);
    if (!localiniservidor.isEmpty()) {
        localarquivoiniteste = localiniservidor;
        return;
    }
    const bool criar = ui::askYesNo(QStringLiteral("Não foi encontrado o arquivo ") + programIni_
                                    + QStringLiteral(" necessário para fazer a conexão com o banco de dados.\nDeseja criar este arquivo?"));
    if (criar) {
        TfrmLocalIni picker(this, this);
        ui::execDialog(picker);
    } else {
        erroconexao = 10;
        solicitaTermino();
    }
    if (localarquivoiniteste.isEmpty()) {
        erroconexao = 10;
        solicitaTermino();
    }
}

void TfrmSplash::ConectaBanco()
{
    if (erroconexao == 10)
        return;
    mostraStatus(QStringLiteral("Aguarde Conexão..."));
    const QString serverIni = platform::nativePath(localarquivoiniteste);
    if (!QFileInfo(serverIni).isFile()) {
        erroconexao = 10;
        ui::showError(QStringLiteral("Não foi encontrado o arquivo ") + localarquivoiniteste
                      + QStringLiteral(" necessário para fazer \na conexão com o banco de dados. Entre em contato com o suporte técnico."));
        solicitaTermino();
        return;
    }

    WaitCursor wait;
    IBD_Teste.disconnect();
    IBD_Teste.setDatabaseName(QString());
    const DadosServidor dados = LeIniServidor(serverIni);
    servidor = dados.servidor;
    path = dados.path;
    name = dados.name;

    sCaminhoBanco = BancoAoLadoDoIni(serverIni);
    if (sCaminhoBanco.isEmpty()) {
        erroconexao = 10;
        ui::showError(QStringLiteral("Não foi encontrado o arquivo ")
                      + BancosProcuradosAoLadoDoIni(serverIni).mid(0, 2).join(QStringLiteral(" ou "))
                      + QStringLiteral(" do banco de dados.\nEntre em contato com o suporte técnico."));
        solicitaTermino();
        return;
    }

    sCaminhoBanco = MontaStringConexao(servidor, path, name);
    NomeBanco = sCaminhoBanco;
    if (const QString recusa = RecusaSemUsuario(dados); !recusa.isEmpty()) {
        erroconexao = 10;
        ui::showError(recusa);
        solicitaTermino();
        return;
    }
    try {
        IBD_Teste.setDatabaseName(StringConexaoLocal(dados));
        IBD_Teste.setOptions(OpcoesConexao(dados));
        IBD_Teste.connect();
        ConfiguraPastasAtualizacao(IBD_Teste.databaseName(), localarquivoiniteste);
        // Once per run: the administrator account over the network is a
        // setting to mend, not a reason to stop.
        static bool avisouSysdba = false;
        if (!avisouSysdba && ConectaComoSysdbaNoServidor(dados)) {
            avisouSysdba = true;
            ui::showWarning(TextoAvisoSysdba());
        }
    } catch (const DatabaseError&) {
        IBD_Teste.disconnect();
        erroconexao = 10;
        ui::showError(QStringLiteral(
            "Não foi possível fazer a conexão com o banco de dados.\nPossíveis causas:\n(1) O Firebird não está ativo no "
            "servidor.\n(2) A porta 3050 não foi liberada no Firewall do Servidor.\n(3) O Firebird Client não foi instalado "
            "neste computador.\nVerifique estes casos ou entre em contato com o suporte técnico."));
        solicitaTermino();
        return;
    }

    // The schema follows the program: pending migrations are applied here,
    // before anyone works on the database.
    try {
        platform::db::MigrationRunner().apply(IBD_Teste);
    } catch (const DatabaseError& e) {
        IBD_Teste.disconnect();
        erroconexao = 10;
        ui::showError(QStringLiteral("Não foi possível atualizar a estrutura do banco de dados.\n") + e.message());
        solicitaTermino();
        return;
    }
    IBD_Teste.disconnect();

    GravaNomeArquivoIniServidor(programIni_, localarquivoiniteste);
    VerificaVersaoBanco(IBD_Teste);
    Image2->setPixmap(shell::ImagemAbertura(VersaoERP));
}

// ---------------------------------------------------------------------------
// Login and password change

namespace shell {

QPixmap ImagemAbertura(const QString& versao)
{
    QPixmap imagem(420, 130);
    QPainter p(&imagem);
    QLinearGradient fundo(0, 0, 0, imagem.height());
    fundo.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    fundo.setColorAt(1, QColor(0x2e, 0x75, 0xb6));
    p.fillRect(imagem.rect(), fundo);
    p.setPen(Qt::white);
    QFont nome = p.font();
    nome.setPixelSize(34);
    nome.setBold(true);
    p.setFont(nome);
    p.drawText(QRect(0, 18, imagem.width(), 54), Qt::AlignCenter, kNomePrograma);
    QFont detalhe = p.font();
    detalhe.setPixelSize(15);
    detalhe.setBold(false);
    p.setFont(detalhe);
    const QString linha = versao.trimmed().isEmpty()
                              ? QStringLiteral("Atualização: ") + RetornaDataArquivo(QCoreApplication::applicationFilePath()).chopped(3)
                              : TextoVersaoERP(versao);
    p.drawText(QRect(0, 78, imagem.width(), 30), Qt::AlignCenter, linha);
    return imagem;
}

}  // namespace shell

void TfrmSplash::mostraCamposNovaSenha(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(Bevel1), static_cast<QWidget*>(lblNovaSenha), static_cast<QWidget*>(lblConfirmaSenha),
                       static_cast<QWidget*>(mskNovaSenha), static_cast<QWidget*>(mskConfirmaSenha)})
        w->setVisible(visible);
}

void TfrmSplash::MostraUsuarios()
{
    IBQ_EXISTE_USUARIO.close();
    IBQ_EXISTE_USUARIO.open();
    IBQ_EXISTE_USUARIO.fetchAll();
    int usuarios = 0;
    for (IBQ_EXISTE_USUARIO.first(); !IBQ_EXISTE_USUARIO.eof(); IBQ_EXISTE_USUARIO.next())
        if (IBQ_EXISTE_USUARIO.fieldByName(QStringLiteral("ID_USUARIO")).asInteger() > 0)
            ++usuarios;

    // Only the built-in users exist and the administrator (user 0) has no
    // password yet: nobody enters unchecked, the first start sets it.
    primeiroAcesso_ = usuarios == 0 && IBQ_EXISTE_USUARIO.locate(QStringLiteral("ID_USUARIO"), 0)
                      && IBQ_EXISTE_USUARIO.fieldByName(QStringLiteral("ST_SENHA_DEFINIDA")).asString() != QLatin1String("S");

    lblUsuario->show();
    meUsuario->show();
    if (primeiroAcesso_) {
        grupousuario = IBQ_EXISTE_USUARIO.fieldByName(QStringLiteral("ID_GR_USUARIO")).asInteger();
        codusuario = IBQ_EXISTE_USUARIO.fieldByName(QStringLiteral("ID_USUARIO")).asInteger();
        loginusuario = IBQ_EXISTE_USUARIO.fieldByName(QStringLiteral("NM_ACESSO")).asString();
        meUsuario->setText(loginusuario);
        meUsuario->setReadOnly(true);
        lblSenha->hide();
        meSenha->hide();
        mostraCamposNovaSenha(true);
        resize(width(), kAlturaNovaSenha);
        bttEntrar->setText(QStringLiteral("Confirmar"));
        btnAlterarSenha->hide();
        mostraStatus(QStringLiteral("Primeiro acesso: cadastre a senha do usuário ") + loginusuario);
    } else {
        meUsuario->setReadOnly(false);
        lblSenha->show();
        meSenha->show();
    }

    bttEntrar->setEnabled(true);
    bttSair->setEnabled(true);
    btnAlterarSenha->setEnabled(!primeiroAcesso_);
    if (primeiroAcesso_)
        mskNovaSenha->setFocus();
    else
        meUsuario->setFocus();
}

void TfrmSplash::falhaLogin(const QString& text, QLineEdit* focus)
{
    ++iTentativa;
    ui::messageBox(text, ui::Icon::Warning);
    focus->setFocus();
    // The fourth failed attempt of this start-up ends the program.
    if (iTentativa > 3)
        solicitaTermino();
}

bool TfrmSplash::ConfereUsuarioSenha(bool limpaSenhaErrada, int& idUsuario, int& idGrupo)
{
    const QString usuario = meUsuario->text();
    const QString senha = meSenha->text();
    if (usuario.isEmpty()) {
        falhaLogin(QStringLiteral("Informe o Usuário!"), meUsuario);
        return false;
    }
    if (senha.isEmpty()) {
        falhaLogin(QStringLiteral("Informe a Senha!"), meSenha);
        return false;
    }

    // Failed attempts are counted in the database per name: a restart or
    // another workstation does not give a guesser more tries.
    if (shell::loginBloqueado(IBD_Teste, usuario)) {
        if (limpaSenhaErrada)
            meSenha->clear();
        falhaLogin(shell::textoLoginBloqueado(), meSenha);
        return false;
    }

    // The name is compared by the database, exactly (case included); the
    // password against each matching user's hash, here.
    const shell::login::ConferenciaLogin conferencia = shell::login::confereLogin(IBTransaction1, usuario, senha);
    if (!conferencia.encontrado) {
        shell::registraFalhaLogin(IBD_Teste, usuario);
        falhaLogin(QStringLiteral("Usuário incorreto!"), meUsuario);
        return false;
    }
    if (!conferencia.confere) {
        if (limpaSenhaErrada)
            meSenha->clear();
        shell::registraFalhaLogin(IBD_Teste, usuario);
        falhaLogin(QStringLiteral("Senha incorreta !"), meSenha);
        return false;
    }
    idUsuario = conferencia.idUsuario;
    idGrupo = conferencia.idGrupo;
    shell::limpaFalhasLogin(IBD_Teste, usuario);
    return true;
}

bool TfrmSplash::ConfereNovaSenha()
{
    if (mskNovaSenha->text().isEmpty()) {
        ui::messageBox(QStringLiteral("Informe a Nova Senha"), ui::Icon::Warning);
        mskNovaSenha->setFocus();
        return false;
    }
    if (mskConfirmaSenha->text().isEmpty()) {
        ui::messageBox(QStringLiteral("Confirme a senha"), ui::Icon::Warning);
        mskConfirmaSenha->setFocus();
        return false;
    }
    if (mskNovaSenha->text() != mskConfirmaSenha->text()) {
        ui::messageBox(QStringLiteral("As senhas não conferem"), ui::Icon::Warning);
        mskConfirmaSenha->setFocus();
        return false;
    }
    return true;
}

void TfrmSplash::PreencheUsuario(int idUsuario)
{
    IBQ_EXISTE_USUARIO.close();
    IBQ_EXISTE_USUARIO.open();
    IBQ_EXISTE_USUARIO.fetchAll();
    if (!IBQ_EXISTE_USUARIO.locate(QStringLiteral("ID_USUARIO"), idUsuario))
        return;
    auto campo = [this](const char* name) { return IBQ_EXISTE_USUARIO.fieldByName(QLatin1String(name)).asString(); };
    Nm_usuario = campo("NM_ACESSO");
    Nm_GrupoUsusario = campo("NM_GR_USUARIO");
    DepartamentoRH = campo("ST_RH");
    const QString idPessoa = campo("ID_PESSOA");
    if (campo("ST_RESTRICAO_NF") == QLatin1String("S") && !idPessoa.isEmpty())
        RestricaoOperacaoComercial2 = shell::RestricaoOperacaoVendedor(idPessoa.toInt());
    if (campo("ST_RESTRICAO_CLI") == QLatin1String("S"))
        RestricaoCadPessoa = MontaRestricaoCadPessoa(idUsuario, IBD_Teste);
    rest_financeiro = campo("ST_FINANCEIRO");
    rest_faturamento = campo("ST_FATURAMENTO");
    RestricaoFinanceiro = shell::financialRestriction(rest_financeiro, rest_faturamento, campo("ST_COMPRA"), campo("ST_COMERCIAL"));
}

void TfrmSplash::GravaSenha(int idUsuario, const QString& senha) { shell::login::gravaSenha(IBTransaction1, idUsuario, senha); }

bool TfrmSplash::GravaPrimeiraSenha(int idUsuario, const QString& senha)
{
    return shell::login::gravaPrimeiraSenha(IBTransaction1, idUsuario, senha);
}

void TfrmSplash::Autoriza()
{
    IBD_Teste.disconnect();
    it_iidLogLoginSplash = GravaLogLogin(codusuario, grupousuario, kAplicativo, IBD_Teste);
    IBD_Teste.disconnect();
    bAutorizado = true;
    accept();
}

void TfrmSplash::EntrarOuConfirmar()
{
    RestricaoOperacaoComercial2.clear();
    RestricaoCadPessoa.clear();
    RestricaoFinanceiro.clear();

    if (primeiroAcesso_) {
        if (!ConfereNovaSenha())
            return;
        if (!GravaPrimeiraSenha(codusuario, mskNovaSenha->text())) {
            ui::messageBox(QStringLiteral("A senha do usuário ") + loginusuario
                               + QStringLiteral(" já foi cadastrada. Informe o usuário e a senha para entrar."),
                           ui::Icon::Warning);
            MostraUsuarios();
            mostraCamposNovaSenha(false);
            resize(width(), kAlturaNormal);
            bttEntrar->setText(QStringLiteral("Entrar"));
            btnAlterarSenha->show();
            return;
        }
        PreencheUsuario(codusuario);
        Autoriza();
        return;
    }

    int idUsuario = 0;
    int idGrupo = 0;
    if (!ConfereUsuarioSenha(true, idUsuario, idGrupo))
        return;
    if (AlterarSenha && !ConfereNovaSenha())
        return;
    grupousuario = idGrupo;
    codusuario = idUsuario;
    loginusuario = meUsuario->text();
    PreencheUsuario(codusuario);
    if (AlterarSenha)
        GravaSenha(codusuario, mskNovaSenha->text());
    Autoriza();
}

void TfrmSplash::bttEntrarClick()
{
    if (!bttEntrar->isEnabled() || terminar_ || bAutorizado)
        return;
    // The system's error handler does not exist yet: a database failure is
    // shown as it is and the splash stays.
    DefineCodigoErro(QString());
    try {
        EntrarOuConfirmar();
    } catch (const DatabaseError& e) {
        bAutorizado = false;
        ui::showError(e.message());
    } catch (const std::exception& e) {
        bAutorizado = false;
        ui::showError(QString::fromLocal8Bit(e.what()));
    }
}

void TfrmSplash::btnAlterarSenhaClick()
{
    if (!btnAlterarSenha->isEnabled() || btnAlterarSenha->isHidden() || terminar_)
        return;
    int idUsuario = 0;
    int idGrupo = 0;
    try {
        if (!ConfereUsuarioSenha(false, idUsuario, idGrupo))
            return;
    } catch (const DatabaseError& e) {
        ui::showError(e.message());
        return;
    }
    btnCancelar->setEnabled(true);
    btnCancelar->show();
    mostraCamposNovaSenha(true);
    resize(width(), kAlturaNovaSenha);
    mskNovaSenha->setFocus();
    btnAlterarSenha->hide();
    bttEntrar->setText(QStringLiteral("Confirmar"));
    AlterarSenha = true;
}

void TfrmSplash::btnCancelarClick()
{
    AlterarSenha = false;
    mskNovaSenha->clear();
    mskConfirmaSenha->clear();
    mostraCamposNovaSenha(false);
    resize(width(), kAlturaNormal);
    btnCancelar->hide();
    btnAlterarSenha->show();
    btnAlterarSenha->setFocus();
    bttEntrar->setText(QStringLiteral("Entrar"));
}

void TfrmSplash::bttSairClick() { solicitaTermino(); }

void TfrmSplash::mskConfirmaSenhaExit() { bttEntrar->setFocus(); }
