#include "people/forms/UnFotoPessoas.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

TfrmFotoPessoas::TfrmFotoPessoas(const QString& codigo, const QString& pasta, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFotoPessoas"));
    setWindowTitle(QStringLiteral("Foto da Pessoa"));
    auto* layout = new QVBoxLayout(this);
    lblNaoDisponivel = new QLabel(QStringLiteral("Foto Não Disponível"), this);
    lblNaoDisponivel->setObjectName(QStringLiteral("lblNaoDisponivel"));
    lblNaoDisponivel->setAlignment(Qt::AlignCenter);
    lblInstrucao = new QLabel(QStringLiteral("Para mostrar a foto, copie o arquivo da imagem para a pasta \"pessoas\" com o "
                                             "nome que aparece no título desta janela."),
                              this);
    lblInstrucao->setObjectName(QStringLiteral("lblInstrucao"));
    lblInstrucao->setWordWrap(true);
    imgFoto = new QLabel(this);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->hide();
    layout->addWidget(lblNaoDisponivel);
    layout->addWidget(lblInstrucao);
    layout->addWidget(imgFoto);
    resize(360, 200);

    if (codigo.trimmed().isEmpty())
        return;
    setWindowTitle(codigo.trimmed() + QStringLiteral(".JPG"));
    const QString arquivo = arquivoFoto(codigo, pasta);
    if (arquivo.isEmpty())
        return;
    QImageReader leitor(arquivo);
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        return;
    imgFoto->setPixmap(QPixmap::fromImage(imagem));
    imgFoto->show();
    lblNaoDisponivel->hide();
    lblInstrucao->hide();
    fotoCarregada = true;
    layout->setContentsMargins(0, 0, 0, 0);
    resize(imagem.size());
}

QString TfrmFotoPessoas::arquivoFoto(const QString& codigo, const QString& pasta)
{
    const QString nome = codigo.trimmed();
    // The code names a file in the folder and nothing else.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome.startsWith(QLatin1Char('.')))
        return QString();
    const QDir base(pasta);
    // The folder and extension as users write them on either system.
    for (const QString& subpasta : {QStringLiteral("Pessoas"), QStringLiteral("pessoas")})
        for (const QString& extensao : {QStringLiteral(".JPG"), QStringLiteral(".jpg")}) {
            const QString caminho = base.filePath(subpasta + QLatin1Char('/') + nome + extensao);
            if (QFileInfo(caminho).isFile())
                return caminho;
        }
    return QString();
}

void TfrmFotoPessoas::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
