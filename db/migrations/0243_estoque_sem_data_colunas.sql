-- The stock a sale's warning reads counts every line of operations of
-- movement type 1 (in) and 2 (out), with or without a stock date; the
-- current quantity kept so far counts only the dated ones. The undated
-- share is kept beside it, per company, the same way: the triggers mark
-- its changes (QT_SEM_DATA), the folds add them to the company's row.
--
-- (The columns here; the procedures that fill them come next.)

alter table MOV_PRODUTO_ESTOQUE_MARCA add QT_SEM_DATA numeric(15,3) default 0 not null;
alter table CAD_PRODUTO_ESTOQUE_EMPRESA add QT_SEM_DATA numeric(15,3) default 0;

create exception E_ESTOQUE_INSTAVEL 'O estoque do produto muda a todo instante; tente atualizá-lo de novo em seguida.';
