#include "shell/forms/UnExecutarInstrucaoSQL.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shell/UnExecutarInstrucaoSQL.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace ui = platform::ui;

TfrmExecutarInstrucaoSQL::TfrmExecutarInstrucaoSQL(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmExecutarInstrucaoSQL"));
    setWindowTitle(QStringLiteral("Executar instrução SQL"));
    btnConfirmar->setText(QStringLiteral("&Executar"));

    auto* grade = new QGridLayout(areaParametros());
    lblObservacao = new QLabel(QStringLiteral("Essa rotina permite processar um arquivo TXT com um lote de instruções SQL, "
                                              "seguindo o mesmo padrão do quorvel atualizador"),
                               areaParametros());
    lblObservacao->setWordWrap(true);
    grade->addWidget(lblObservacao, 0, 0, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Arquivo a ser processado"), areaParametros()), 1, 0, 1, 2);
    fedtArquivo = new QLineEdit(areaParametros());
    fedtArquivo->setObjectName(QStringLiteral("fedtArquivo"));
    grade->addWidget(fedtArquivo, 2, 0);
    btnProcurar = new QToolButton(areaParametros());
    btnProcurar->setText(QStringLiteral("..."));
    grade->addWidget(btnProcurar, 2, 1);
    edtNomeArquivo = new QLineEdit(areaParametros());
    edtNomeArquivo->setObjectName(QStringLiteral("edtNomeArquivo"));
    edtNomeArquivo->setReadOnly(true);
    edtNomeArquivo->setStyleSheet(QStringLiteral("background-color: silver"));
    grade->addWidget(edtNomeArquivo, 3, 0, 1, 2);

    connect(fedtArquivo, &QLineEdit::textChanged, this, [this] { fedtArquivoChange(); });
    connect(btnProcurar, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, windowTitle(), fedtArquivo->text(),
                                                       QStringLiteral("Arquivo SQL (*.sql*)"));
        if (!f.isEmpty())
            fedtArquivo->setText(QDir::toNativeSeparators(f));
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(420, 190);
}

void TfrmExecutarInstrucaoSQL::fedtArquivoChange() { edtNomeArquivo->setText(QFileInfo(fedtArquivo->text().trimmed()).fileName()); }

void TfrmExecutarInstrucaoSQL::btnConfirmarClick()
{
    ValidaArquivoSQL();
    ExecutaArquivoSQL();
}

void TfrmExecutarInstrucaoSQL::ValidaArquivoSQL()
{
    if (fedtArquivo->text().trimmed().isEmpty()) {
        ui::showError(QStringLiteral("Informe o arquivo a ser executado."));
        throw platform::SilentAbort();
    }
}

void TfrmExecutarInstrucaoSQL::ExecutaArquivoSQL()
{
    const QString caminho = QDir::fromNativeSeparators(fedtArquivo->text().trimmed());
    const QStringList instrucoes = shell::DivideLoteSql(shell::LeArquivoLote(caminho));
    const QString nome = QFileInfo(caminho).fileName();
    const QString gravacao = shell::LoteAlteraEstrutura(instrucoes)
                                 ? QStringLiteral("Cada alteração da estrutura do banco (create, alter, drop...) é gravada ao ser "
                                                  "executada, junto com as instruções anteriores; as demais são gravadas juntas ao "
                                                  "final. Uma falha desfaz apenas as instruções desde a última alteração da estrutura.")
                                 : QStringLiteral("Todas as instruções serão gravadas juntas, ou nenhuma.");
    if (!ui::askYesNo(QStringLiteral("Executar o arquivo %1 com %2 instrução(ões) SQL no banco de dados conectado?\n%3")
                          .arg(nome)
                          .arg(instrucoes.size())
                          .arg(gravacao),
                      ui::No))
        throw platform::SilentAbort();
    const TfrmClassePrincipal* mw = principal();
    shell::ExecutaLoteSql(instrucoes, nome, mw ? mw->codusuario : 0);
    ui::showWarning(QStringLiteral("Procedimento executado com sucesso!"));
}

// ---------------------------------------------------------------------------

TfrmGerarSQLRestricaoFormBotaoSistema::TfrmGerarSQLRestricaoFormBotaoSistema(QWidget* parent)
    : TfrmParametroProcessamento(parent), pastaArquivo(platform::programFolder())
{
    setObjectName(QStringLiteral("frmGerarSQLRestricaoFormBotaoSistema"));
    setWindowTitle(QStringLiteral("Exportar Formulários e Botões do Sistema"));
    btnConfirmar->setText(QStringLiteral("&Executar"));

    auto* grade = new QGridLayout(areaParametros());
    lblObservacao = new QLabel(QStringLiteral("Este processamento irá gerar um arquivo TXT contendo as instruções SQL para "
                                              "atualizar as tabelas sis_formulario e sis_componente dos clientes."),
                               areaParametros());
    lblObservacao->setWordWrap(true);
    grade->addWidget(lblObservacao, 0, 0);
    lblFormsAlterados = new QLabel(areaParametros());
    lblFormsAlterados->setObjectName(QStringLiteral("lblFormsAlterados"));
    grade->addWidget(lblFormsAlterados, 1, 0);
    lblComponentesAlterados = new QLabel(areaParametros());
    lblComponentesAlterados->setObjectName(QStringLiteral("lblComponentesAlterados"));
    grade->addWidget(lblComponentesAlterados, 2, 0);
    ckbApenasModificado = new QCheckBox(QStringLiteral("Exportar apenas os itens novos e alterados"), areaParametros());
    ckbApenasModificado->setObjectName(QStringLiteral("ckbApenasModificado"));
    ckbApenasModificado->setChecked(true);
    grade->addWidget(ckbApenasModificado, 3, 0);
    ckbDesmarcarModificado = new QCheckBox(QStringLiteral("Desmarcar os itens novos e alterados"), areaParametros());
    ckbDesmarcarModificado->setObjectName(QStringLiteral("ckbDesmarcarModificado"));
    ckbDesmarcarModificado->setChecked(true);
    grade->addWidget(ckbDesmarcarModificado, 4, 0);

    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(420, 210);
}

void TfrmGerarSQLRestricaoFormBotaoSistema::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    if (PermissaoAcesso)
        AtualizaQuantidadesModificadas();
}

void TfrmGerarSQLRestricaoFormBotaoSistema::AtualizaQuantidadesModificadas()
{
    lblFormsAlterados->setText(QStringLiteral("Existem ") + platform::formatFloat(platform::Decimal(shell::ContaFormulariosModificados()), QStringLiteral("###,##0"))
                               + QStringLiteral(" Formulários novos ou alterados"));
    lblComponentesAlterados->setText(QStringLiteral("Existem ")
                                     + platform::formatFloat(platform::Decimal(shell::ContaComponentesModificados()), QStringLiteral("###,##0"))
                                     + QStringLiteral(" Botões novos ou alterados"));
}

void TfrmGerarSQLRestricaoFormBotaoSistema::btnConfirmarClick()
{
    const QStringList lote =
        shell::GeraLoteFormulariosComponentes(ckbApenasModificado->isChecked(), ckbDesmarcarModificado->isChecked());
    shell::GravaArquivoLote(lote, QDir(pastaArquivo).filePath(QStringLiteral("Formularios e Componentes.sql")));
    ui::showWarning(QStringLiteral("Arquivo gerado com sucesso!"));
}
