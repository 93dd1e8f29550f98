/*
 * Runs the update of the cities' municipality codes from a small dialog and shows its progress.
 * The confirm button calls btnConfirmarClick inside shell::runGuarded; that method hands
 * municipios_ and a progress callback to people::AtualizaCodigosMunicipio, then reports the
 * result. The label and bar start hidden and are visible only during a run.
 */
#include "people/forms/UnAtualizaCodigoCidade.h"

#include "people/UnAtualizaCodigoCidade.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shell/forms/Application.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmAtualizaCodigoCidade::TfrmAtualizaCodigoCidade(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizaCodigoCidade"));
    setWindowTitle(QStringLiteral("Atualizar Código do Município para NFe"));
    btnConfirmar->setText(QStringLiteral("&Executar"));
    auto* layout = new QVBoxLayout(areaParametros());
    Label2 = new QLabel(QStringLiteral("Este processamento irá atualizar o código do município \n"
                                       "para NFe da tabela de cidades, usando a tabela do IBGE"),
                        areaParametros());
    Label1 = new QLabel(QStringLiteral("Processando registro: "), areaParametros());
    Label1->setObjectName(QStringLiteral("Label1"));
    prgAtualiza = new QProgressBar(areaParametros());
    prgAtualiza->setObjectName(QStringLiteral("prgAtualiza"));
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    layout->addWidget(prgAtualiza);
    layout->addStretch();
    Label1->hide();
    prgAtualiza->hide();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(460, 190);
}

void TfrmAtualizaCodigoCidade::btnConfirmarClick()
{
    // Hides the progress widgets on every way out: failure, nothing executed or normal end.
    struct Esconde {
        TfrmAtualizaCodigoCidade* f;
        ~Esconde()
        {
            f->Label1->hide();
            f->prgAtualiza->hide();
        }
    } esconde{this};
    Label1->setText(QStringLiteral("Aguarde o acesso à tabela de cidade..."));
    Label1->show();
    people::ResultadoCodigoCidade resultado;
    try {
        // The bar appears with the first progress call, once the total is known; until then only
        // the waiting label shows. Input events stay excluded, so the button cannot start a nested
        // run.
        resultado = people::AtualizaCodigosMunicipio(municipios_, [this](int posicao, int total) {
            prgAtualiza->setRange(0, total);
            prgAtualiza->setValue(posicao);
            prgAtualiza->show();
            Label1->setText(QStringLiteral("Processando registro: %1 de %2").arg(posicao).arg(total));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const platform::SilentAbort&) {
        // Caught ahead of the general handler so that a silent abort reaches shell::runGuarded
        // without the error box.
        throw;
    } catch (const std::exception&) {
        platform::ui::showError(QStringLiteral("Houve um erro durante o processamento !"));
        return;
    }
    // The zero timer delays closing until this handler has returned and esconde has done its work.
    if (!resultado.executado) {
        // Nothing to run against: the dialog goes away, the program stays.
        QTimer::singleShot(0, this, [this] { btnFecharClick(); });
        return;
    }
    platform::ui::showWarning(people::MensagemCodigosMunicipio(resultado));
}
