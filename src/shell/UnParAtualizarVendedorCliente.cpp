#include "shell/UnParAtualizarVendedorCliente.h"

#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnProgresso.h"

namespace shell {

int AtualizaVendedorClientes()
{
    auto& c = shared::mainConnection();
    Query pessoas(&c.IBDezeridi, &c.IBT_Gen);
    AbreConsulta(pessoas, QStringLiteral(" select pe.id_pessoa, pe.nm_pesquisa from cad_pessoa pe where pe.id_vendedor is null"));

    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    MostraProgresso();
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Processando..."), QStringLiteral("Aguarde o processamento..."), 0,
                    pessoas.recordCount());

    int atualizadas = 0;
    Query ultima(&c.IBDezeridi, &c.IBT_Gen);
    Query comando(&c.IBDezeridi, &c.IBT_Gen);
    for (pessoas.first(); !pessoas.eof(); pessoas.next()) {
        const QString p = QString::number(pessoas.field(0).asInteger());
        AbreConsulta(ultima, QStringLiteral(" select mc.id_vendedor from mov_nf_comercio mc where mc.id_destinatario_remetente = ") + p
                                 + QStringLiteral(" and mc.id_vendedor is not null and mc.dt_emissao = (select max(mc.dt_emissao)"
                                                  " from mov_nf_comercio mc where mc.id_destinatario_remetente = ")
                                 + p + QStringLiteral(" and mc.id_vendedor is not null)"));
        const int vendedor = ultima.eof() ? 0 : ultima.field(0).asInteger();
        if (vendedor != 0) {
            // "is null" again: a salesman another workstation gave meanwhile stays.
            ExecutaComando(comando,
                           QStringLiteral(" update cad_pessoa pe set pe.id_vendedor = %1 where pe.id_pessoa = %2 and pe.id_vendedor is null")
                               .arg(vendedor)
                               .arg(p),
                           true);
            atualizadas += comando.rowsAffected() > 0 ? 1 : 0;
        }
        IncrementaProgresso();
    }
    return atualizadas;
}

}  // namespace shell
