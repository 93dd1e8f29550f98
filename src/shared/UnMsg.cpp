/*
 * Shows fixed notices by number and free texts to acknowledge, and stores the current error code.
 * MostraMensagem finds its notice through numberedMessage, while MostraMensagemConfirmar prefers
 * the dialog registered with setAcknowledgeDialog. That dialog and the error code are shared by
 * the whole program and last until replaced.
 */
#include "shared/UnMsg.h"


namespace shared {

namespace {

using platform::ui::Icon;

// Entries are found by their number, not their position. numberedMessage hands out pointers into
// this table, which stay valid while the program runs.
const NumberedMessage kMessages[] = {
    {1, Icon::Warning, QStringLiteral("Nenhum registro encontrado !")},
    {2, Icon::Warning, QStringLiteral("Número do CPF incorreto !")},
    {3, Icon::Warning, QStringLiteral("Data inválida !")},
    {4, Icon::Warning, QStringLiteral("Não existe opção de sugestão de produtos para esta Natureza de Operação")},
    {5, Icon::Information, QStringLiteral("Não foi informado o link para consulta da NFe no cadastro de parâmetros")},
    {6, Icon::Information, QStringLiteral("O endereço do Remetente/Destinatário esta incompleto")},
    {7, Icon::Error, QStringLiteral("Dados do arquivo de inicialização incorreto ou servidor inativo...")},
    {8, Icon::Error, QString()},   // the postal-code import form's sgArquivo
    {9, Icon::Error, QString()},   // the city-code update form's sgAviso
    {10, Icon::Error, QStringLiteral("Houve um erro durante o processamento !")},
    {11, Icon::Information, QStringLiteral("Planilha gerada com sucesso !")},
    {12, Icon::Information, QStringLiteral("Todos campos devem ser preenchidos !")},
    {13, Icon::Information, QStringLiteral("Processamento concluído com sucesso.")},
};

std::function<void(const QString&)>& acknowledgeDialog()
{
    static std::function<void(const QString&)> show;
    return show;
}

QString& storedErrorCode()
{
    static QString code;
    return code;
}

}  // namespace

const NumberedMessage* numberedMessage(qint16 numero)
{
    for (const NumberedMessage& message : kMessages)
        if (message.numero == numero)
            return &message;
    return nullptr;
}

// The reference follows the stored text, so a later DefineCodigoErro changes what its holder sees;
// copy it to keep a code.
const QString& errorCode() { return storedErrorCode(); }

void setAcknowledgeDialog(std::function<void(const QString&)> show) { acknowledgeDialog() = std::move(show); }

}  // namespace shared

void MostraMensagem(qint16 numero, const QString& textoFormulario)
{
    const shared::NumberedMessage* message = shared::numberedMessage(numero);
    // A number outside the table, such as 0 or 14, ends here without a box.
    if (!message)
        return;
    // For the other numbers textoFormulario is ignored.
    const bool textOfForm = numero == 8 || numero == 9;
    platform::ui::messageBox(textOfForm ? textoFormulario : message->texto, message->icon, platform::ui::Ok,
                             platform::ui::defaultTitle());
}

void MostraMensagemConfirmar(const QString& texto)
{
    // Tested first because calling an empty std::function throws.
    if (shared::acknowledgeDialog())
        shared::acknowledgeDialog()(texto);
    else
        platform::ui::messageBox(texto, platform::ui::Icon::Information);
}

void DefineCodigoErro(const QString& codigo)
{
    shared::storedErrorCode() = codigo;
}
