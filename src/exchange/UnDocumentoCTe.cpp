#include "exchange/UnDocumentoCTe.h"

#include "exchange/UnAcompanhamentoCTe.h"
#include "exchange/UnCTe.h"
#include "exchange/UnEmissaoCTe.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Keys.h"

#include <QDir>
#include <QFileInfo>

using namespace platform::db;

namespace {

void avisoDocumentoCTe(const QString& texto, const QString& titulo = platform::ui::defaultTitle())
{
    platform::ui::refuse(texto, platform::ui::Icon::Warning, titulo);
}

}  // namespace

namespace exchange {

QList<NFeParaCTe> NFeDisponiveisCTe(Transaction& tr, const QDate& de, const QDate& ate)
{
    QList<NFeParaCTe> lista;
    for (Rows r = open(tr,
                       QStringLiteral("select mc.id_nf_comercio, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, pe.nm_pesquisa,"
                                      " tc.nm_cidade, tc.sg_estado from mov_nf_comercio mc"
                                      " inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                                      " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                                      " inner join tab_cidade tc on (tc.id_cidade = mc.id_cidade_entrega)"
                                      " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                      " where mc.dt_emissao between :de and :ate and mc.id_st_nf = 3 and te.id_st_estado <> 3"
                                      " and not exists (select 1 from mov_cte_nfe mcn where mcn.id_nf_comercio = mc.id_nf_comercio)"
                                      " order by mc.dt_emissao desc, mc.ds_serie_nf desc, mc.nr_nota_fiscal desc"),
                       {{"de", de}, {"ate", ate}});
         !r.eof(); r.next()) {
        NFeParaCTe n;
        n.idNfComercio = r[0].asInteger();
        n.emissao = r[1].asDate();
        n.serie = r[2].asString().trimmed();
        n.numero = r[3].asInteger();
        n.destinatario = r[4].asString().trimmed();
        n.cidade = r[5].asString().trimmed();
        n.uf = r[6].asString().trimmed();
        lista << n;
    }
    return lista;
}

int VincularNFeCTe(Transaction& tr, int idCte, const QList<int>& operacoes)
{
    if (operacoes.isEmpty())
        avisoDocumentoCTe(QStringLiteral("Não foi informando nenhuma NF-e!"));
    int vinculadas = 0;
    for (int operacao : operacoes) {
        const int livre = scalarOr<int>(tr,
                                        QStringLiteral("select count(*) from mov_nfe nfe where nfe.id_nf_comercio = :op and not exists"
                                                       " (select 1 from mov_cte_nfe mcn where mcn.id_nf_comercio = :op2)"),
                                        {{"op", operacao}, {"op2", operacao}}, 0);
        if (livre == 0)
            continue;
        const int id = int(nextKey(tr, keyGeneratorOf(tr, QStringLiteral("MOV_CTE_NFE"))));
        exec(tr, QStringLiteral("insert into mov_cte_nfe (id_cte_nfe, id_cte, id_nf_comercio) values (:id, :cte, :op)"),
             {{"id", id}, {"cte", idCte}, {"op", operacao}});
        ++vinculadas;
    }
    AtualizarTotaisNFeCTe(tr, idCte);
    return vinculadas;
}

void ExcluirNFeVinculadaCTe(Transaction& tr, int idCte, int idCteNfe)
{
    if (idCteNfe == 0)
        avisoDocumentoCTe(QStringLiteral("Selecione uma NF-e para Excluir!"));
    exec(tr, QStringLiteral("delete from mov_cte_nfe where id_cte_nfe = :id and id_cte = :cte"), {{"id", idCteNfe}, {"cte", idCte}});
    AtualizarTotaisNFeCTe(tr, idCte);
}

int AcompanharRetornoCTe(Transaction& tr, int idCte, int idUsuario)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 cte.id_st_cte, ret.cd_st_cte, ret.cd_st_can_cte from mov_cte cte"
                                           " left join mov_cte_ret ret on (ret.id_cte = cte.id_cte) where cte.id_cte = :id"
                                           " order by ret.id_cte_ret"),
                            {{"id", idCte}});
    if (r.eof())
        return 0;
    const int situacao = r[0].asInteger();
    if (situacao == CTeCalculado && r[1].asString().trimmed() == QLatin1String("100")) {
        AlterarSituacaoCTe(tr, idCte, CTeAutorizado);
        return CTeAutorizado;
    }
    if (situacao == CTeAutorizado && r[2].asString().trimmed() == QLatin1String("135")) {
        AlterarSituacaoCTe(tr, idCte, CTeCancelado);
        // The NF-e are free for another CT-e.
        exec(tr, QStringLiteral("delete from mov_cte_nfe where id_cte = :id"), {{"id", idCte}});
        BaixarFinanceiroCTeCancelado(tr, idCte);
        AvisarCancelamentoCTe(tr, idCte, idUsuario);
        return CTeCancelado;
    }
    return situacao;
}

void AbrirCTe(Transaction& tr, int idCte)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 cte.id_empresa_cte, ret.cd_st_cte, ret.cd_chave_acesso_cte, ret.no_lote_cte,"
                                           " ret.no_recibo_cte from mov_cte cte left join mov_cte_ret ret on (ret.id_cte = cte.id_cte)"
                                           " where cte.id_cte = :id order by ret.id_cte_ret"),
                            {{"id", idCte}});
    if (r.eof())
        return;
    const QString codigo = r[1].asString().trimmed();
    if (codigo == QLatin1String("100"))
        avisoDocumentoCTe(QStringLiteral("Este CT-e já foi autorizado e não pode ser aberto para edição."));
    const QString chave = r[2].asString().trimmed();
    bool pendente = codigo.isEmpty() && (!r[3].isNull() || !r[4].asString().trimmed().isEmpty());
    if (!pendente && !chave.isEmpty()) {
        const QString cnpj = scalarOr<QString>(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :id"),
                                               {{"id", r[0].asInteger()}}, QString())
                                 .trimmed();
        const QString envio = RetornaPastaCTe(1, RetornaCaminhoRaizCTe(tr), cnpj);
        pendente = !envio.isEmpty() && QFileInfo(platform::joinPath(envio, chave + QStringLiteral("-cte.xml"))).isFile();
    }
    if (pendente)
        avisoDocumentoCTe(QStringLiteral("A solicitação deste CT-e foi enviada e aguarda a resposta: consulte a situação antes de abri-lo."));
    AlterarSituacaoCTe(tr, idCte, CTeAberto);
}

QString MensagemSemFinanceiroCTe(int situacao)
{
    return situacao == CTeAutorizado || situacao == CTeCancelado
               ? QStringLiteral("Não existe nenhum Movimento Financeiro vinculado a este CT-e")
               : QStringLiteral("O Movimento Financeiro será criado após a impressão do CT-e");
}

void ValidarCancelamentoCTe(Transaction& tr, int idCte)
{
    const Rows p = firstRow(tr, QStringLiteral("select id_fuso_horario, st_horario_de_verao from tab_parametro where id_parametro = 1"));
    if (p.eof() || p[0].isNull() || p[0].asInteger() == 0)
        avisoDocumentoCTe(QStringLiteral("Procedimento não realizado. Faltou informar o Fuso Horário para NF-e em Arquivos / Configurações "
                                         "Gerais / Aba 5A / Parâmetros para NF-e."),
                          QStringLiteral("Atenção"));
    if (p[1].asString().trimmed().isEmpty())
        avisoDocumentoCTe(QStringLiteral("Procedimento não realizado. Faltou marcar ou desmarcar a opção de Horário de Verão em Arquivos / "
                                         "Configurações Gerais / Aba 5A / Parâmetros para NF-e."),
                          QStringLiteral("Atenção"));
    const QString raiz = RetornaCaminhoRaizCTe(tr);
    if (raiz.isEmpty())
        platform::ui::refuse(QStringLiteral("Favor informar a Pasta para Controle de CT-e nas Configurações Gerais do sistema"),
                             platform::ui::Icon::Error);
    if (!QDir(raiz).exists())
        avisoDocumentoCTe(QStringLiteral("A Pasta para controle do CT-e não é válida para este computador. Verifique em Configurações "
                                         "Gerais."),
                          QStringLiteral("Atenção"));
    const QString chave = scalarOr<QString>(tr, QStringLiteral("select first 1 cd_chave_acesso_cte from mov_cte_ret where id_cte = :id"
                                                               " order by id_cte_ret"),
                                            {{"id", idCte}}, QString())
                              .trimmed();
    if (chave.isEmpty())
        platform::ui::refuse(QStringLiteral("Não permite cancelar um CT-e sem a chave de acesso"), platform::ui::Icon::Error);
}

}  // namespace exchange
