#include "shell/forms/UnPesquisaSatisfacaoQuorvel.h"
#include "shared/UnDatas.h"

#include "platform/ui/Messages.h"
#include "shared/UnLogAcesso.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnTutorial.h"
#include "shell/UnPesquisaSatisfacao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <exception>

namespace ui = platform::ui;

TfrmPesquisaSatisfacaoQuorvel::TfrmPesquisaSatisfacaoQuorvel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPesquisaSatisfacaoQuorvel"));
    setWindowTitle(QStringLiteral("Pesquisa de Satisfação Quorvel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    lblTitulo = new QLabel(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(new QLabel(QStringLiteral("Como foi sua experiência com o sistema Quorvel?"),
                                 this));
    auto* grade = new QGridLayout;
    struct Botao {
        QPushButton** campo;
        const char* nome;
        QString texto, dica;
        int opcao;
    };
    const Botao botoes[] = {
        {&btnGostei, "btnGostei", QStringLiteral("Gostei"), QStringLiteral("Atendeu às minhas expectativas"), 1},
        {&btnRazoavel, "btnRazoavel", QStringLiteral("Razoável"), QStringLiteral("Algumas coisas boas e outras nem tanto"), 2},
        {&btnGosteiMuito, "btnGosteiMuito", QStringLiteral("Gostei Muito"),
         QStringLiteral("Merece um elogio ( escreva nos comentários )"), 3},
        {&btnNaoFoiBoa, "btnNaoFoiBoa", QStringLiteral("Não Foi Muito Boa"), QStringLiteral("Precisa melhorar"), 4},
    };
    int i = 0;
    for (const Botao& b : botoes) {
        *b.campo = new QPushButton(b.texto, this);
        (*b.campo)->setObjectName(QString::fromLatin1(b.nome));
        (*b.campo)->setToolTip(b.dica);
        const int opcao = b.opcao;
        connect(*b.campo, &QPushButton::clicked, this, [this, opcao] { Responde(opcao); });
        grade->addWidget(*b.campo, 0, i++);
    }
    layout->addLayout(grade);
    layout->addWidget(new QLabel(QStringLiteral("Faça aqui seus comentários:"), this));
    meComentario = new QPlainTextEdit(this);
    meComentario->setObjectName(QStringLiteral("meComentario"));
    layout->addWidget(meComentario);
    layout->addWidget(new QLabel(
        QStringLiteral("Muito obrigado pela sua opinião. Isso é muito importante para nosso processo de melhoria."), this));
    auto* rodape = new QHBoxLayout;
    auto* tutorial = new QPushButton(QStringLiteral("?"), this);
    tutorial->setToolTip(QStringLiteral("TUTORIAL - Abertura e Encerramento do Sistema Quorvel Zodurad"));
    connect(tutorial, &QPushButton::clicked, this,
            [] { AbreTutorialFormulario(QStringLiteral("frmPesquisaSatisfacaoQuorvel"), 1); });
    rodape->addWidget(tutorial);
    rodape->addStretch(1);
    btnSairSemResponder = new QPushButton(QStringLiteral("Sair Sem Responder"), this);
    connect(btnSairSemResponder, &QPushButton::clicked, this, &QDialog::reject);
    rodape->addWidget(btnSairSemResponder);
    layout->addLayout(rodape);
}

void TfrmPesquisaSatisfacaoQuorvel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lblTitulo->setText(QStringLiteral("Olá, ") + it_sNomeUsuario + QLatin1Char('.'));
    it_sIPComputador = RetornaIPLocal();
    btnSairSemResponder->setFocus();
}

void TfrmPesquisaSatisfacaoQuorvel::Responde(int opcao)
{
    it_iOpcaoEscolhida = opcao;
    try {
        if (opcao == 4 && meComentario->toPlainText().trimmed().isEmpty()
            && ui::messageBox(QStringLiteral("Obrigado pela sua opinião. Vamos fazer de tudo para melhorar e deixar você "
                                             "plenamente satisfeito. Poderia escrever nos comentários o motivo da sua "
                                             "insatisfação?"),
                              ui::Icon::Warning, ui::Yes | ui::No)
                   == ui::Yes) {
            meComentario->setFocus();
            return;
        }
        if (it_sIPComputador.isEmpty())
            it_sIPComputador = RetornaIPLocal();
        RespostaPesquisa r;
        r.cnpjEmpresa = it_sCNPJEmpresa;
        r.nomeUsuario = it_sNomeUsuario;
        r.nomeGrupoUsuario = it_sNomeGrupoUsuario;
        r.ipComputador = it_sIPComputador;
        r.nomeAplicativo = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        r.opcao = opcao;
        r.comentario = meComentario->toPlainText();
        r.dataHora = shared::agoraEmpresa();
        r.aleatorio = int(QRandomGenerator::global()->bounded(9999));
        it_sNomeArquivo = GravaPesquisaSatisfacao(RetornaPastaDadosServidor(), r);
    } catch (const std::exception&) {
        return;  // the survey stays open, without a message
    }
    accept();
}
