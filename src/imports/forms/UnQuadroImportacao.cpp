#include "imports/forms/UnQuadroImportacao.h"

#include "platform/core/Messages.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "shell/forms/Application.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

TfrmQuadroImportacao::TfrmQuadroImportacao(const QString& filtro, QWidget* parent) : TfrmParametroRelatorio(parent)
{
    btnConfirmar->setText(QStringLiteral("&Importar"));
    btnConfirmar->setFixedWidth(std::max(75, btnConfirmar->sizeHint().width()));
    auto* v = new QVBoxLayout(areaParametros());
    Label1 = new QLabel(QStringLiteral("Arquivo para Importação:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    FilenameEdit1 = new TfraArquivoImportacao(filtro, QStringLiteral("Arquivo XLS"));
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    Label1->setBuddy(FilenameEdit1->edtArquivo);
    v->addWidget(Label1);
    v->addWidget(FilenameEdit1);
    areaOpcoes_ = new QWidget;
    areaOpcoes_->setObjectName(QStringLiteral("areaOpcoes"));
    v->addWidget(areaOpcoes_);
    v->addStretch();

    // The gauge and its label on the bottom panel, left of the buttons.
    Progressao = new QProgressBar(Panel1);
    Progressao->setObjectName(QStringLiteral("Progressao"));
    Progressao->setTextVisible(false);
    Progressao->hide();
    lblProg = new QLabel(QStringLiteral("Processando..."), Panel1);
    lblProg->setObjectName(QStringLiteral("lblProg"));
    lblProg->hide();
    if (auto* painel = qobject_cast<QVBoxLayout*>(Panel1->layout()))
        if (auto* botoes = qobject_cast<QHBoxLayout*>(painel->itemAt(painel->count() - 1)->layout())) {
            botoes->insertWidget(0, lblProg);
            botoes->insertWidget(1, Progressao, 1);
        }
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

QString TfrmQuadroImportacao::textoImportando() const { return QStringLiteral("Importando dados..."); }

void TfrmQuadroImportacao::btnConfirmarClick()
{
    if (importando_)
        return;
    if (FilenameEdit1->arquivo().isEmpty()) {
        FilenameEdit1->edtArquivo->setFocus();
        platform::ui::refuse(imports::MensagemArquivoNaoInformado());
    }
    importando_ = true;
    struct Fim {
        TfrmQuadroImportacao* f;
        ~Fim()
        {
            f->importando_ = false;
            f->Progressao->hide();
            f->lblProg->hide();
            f->lblProg->repaint();
            QGuiApplication::restoreOverrideCursor();
        }
    } fim{this};
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    lblProg->setText(textoImportando());
    lblProg->show();
    lblProg->repaint();
    Progressao->setValue(0);
    resultado_ = ExecutaImportacao(FilenameEdit1->arquivo());
}

imports::QuadroImportacao::Progresso TfrmQuadroImportacao::progresso()
{
    return [this](int posicao, int maximo) {
        if (!Progressao->isVisible())
            Progressao->show();
        Progressao->setMaximum(std::max(1, maximo));
        Progressao->setValue(std::min(posicao, std::max(1, maximo)));
        QCoreApplication::processEvents();
    };
}

bool TfrmQuadroImportacao::FormClose()
{
    // The window stays until its run ends.
    if (importando_)
        return false;
    return TfrmParametroRelatorio::FormClose();
}
