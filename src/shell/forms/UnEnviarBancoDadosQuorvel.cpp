#include "shell/forms/UnEnviarBancoDadosQuorvel.h"

#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "shell/UnEnviarBancoDados.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEnviarBancoDadosQuorvel::TfrmEnviarBancoDadosQuorvel(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmEnviarBancoDadosQuorvel"));
    setWindowTitle(QStringLiteral("Enviar Banco de Dados para a Quorvel"));
    auto* layout = new QVBoxLayout(areaParametros());
    lblTexto = new QLabel(QStringLiteral("Esta rotina irá fazer uma cópia do banco de dados do sistema e envia-lo para a "
                                         "Quorvel através de uma conexão segura."),
                          areaParametros());
    lblTexto->setWordWrap(true);
    layout->addWidget(lblTexto);
    lblSenha = new QLabel(QStringLiteral("Senha do arquivo enviado (informe-a ao suporte por telefone):"), areaParametros());
    edSenhaArquivo = new QLineEdit(areaParametros());
    edSenhaArquivo->setObjectName(QStringLiteral("edSenhaArquivo"));
    edSenhaArquivo->setReadOnly(true);
    lblSenha->setVisible(false);
    edSenhaArquivo->setVisible(false);
    layout->addWidget(lblSenha);
    layout->addWidget(edSenhaArquivo);
    btnConfirmar->setText(QStringLiteral("&Enviar"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { EnviaBancoDados(); });
}

void TfrmEnviarBancoDadosQuorvel::EnviaBancoDados()
{
    edSenhaArquivo->clear();
    lblSenha->setVisible(false);
    edSenhaArquivo->setVisible(false);

    const QString empresa = NomeEmpresaEnvio(shared::mainConnection().IBTransaction);

    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Enviando o arquivo para a Quorvel..."),
                    QStringLiteral("Aguarde o processamento..."), 1, 8);
    MostraProgresso();
    ResultadoEnvioBanco r;
    try {
        r = ::EnviaBancoDados(empresa);
    } catch (...) {
        FechaProgresso();
        throw;
    }
    FechaProgresso();
    if (r.enviado) {
        edSenhaArquivo->setText(r.senha);
        lblSenha->setVisible(true);
        edSenhaArquivo->setVisible(true);
    }
}
