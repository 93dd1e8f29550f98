#pragma once

#include "platform/db/DataSet.h"

// The internal mail: which messages a user may list, what the screen shows
// of the current one, and the reading of a message. A user lists only the
// messages he sent or received; the text of an unread message shows only to
// its sender (and while it is being written).

namespace people {

// The current message as the rules see it.
struct Mensagem {
    bool existe = false;  // a current message (the list is not empty)
    bool nova = false;    // being written (insert)
    bool lida = false;    // DT_RECEB filled
    int remetente = 0;
    int destinatario = 0;
};
Mensagem MensagemAtual(const platform::db::DataSet& ds);

struct VisaoMensagem {
    bool texto = false;         // the text is shown
    bool lerMensagem = false;   // "Ler Mensagem" enabled
    bool imprimir = false;      // "Imprimir" enabled
    bool excluir = false;       // the toolbar's "Excluir" enabled
};

// At each change of the current message.
VisaoMensagem RegraVisibilidade(const Mensagem& m, int usuario);
// After the screen was opened from the control panel ("Ler as Mensagens").
VisaoMensagem RegraAbertura(const Mensagem& m, int usuario, bool editando);
// Whether a listed row shows its text in the grid (as the record view would
// for a message being browsed).
bool TextoVisivelNaGrade(bool lida, int remetente, int usuario);
// Only the sender's own unread message may be changed.
bool PodeAlterarMensagem(const Mensagem& m, int usuario);

enum class ListaMensagens { NaoLidas, Recebidas, Enviadas };

// Makes the dataset's statement the user's messages (newest first), closed.
void PreparaCorreioUsuario(platform::db::DataSet& ds, int usuario);
// Reopens the dataset on one of the lists of the user.
void AbreListaMensagens(platform::db::DataSet& ds, ListaMensagens lista, int usuario);

// Stamps the current message as read now, posts, applies and commits it on
// IBTransaction; a failure leaves it unread.
void LerMensagem(platform::db::DataSet& ds);

// Opens DmDezeridi's print query on one message.
void AbreMensagemImpressao(int idComunicacao);

}  // namespace people
